#include "platform/analytics/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

namespace Velmo::Platform {

int AppendFile::Open(const std::filesystem::path& path, std::string& error) {
    // Checked before opening too: opening a FIFO without a reader fails with a puzzling reason.
    // A link, even a dangling one, would put the events outside the data folder.
    struct stat before {};
    if (::lstat(path.c_str(), &before) == 0 && S_ISLNK(before.st_mode)) {
        error = fmt::format("cannot write {}: it is a symbolic link", path.string());
        return -1;
    }
    if (::lstat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
        error = fmt::format("cannot write {}: it is not a regular file", path.string());
        return -1;
    }
    const int fd = ::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == ELOOP) {
        error = fmt::format("cannot write {}: it is a symbolic link", path.string());
        return -1;
    }
    if (fd < 0) {
        error = fmt::format("cannot write {}: {}", path.string(), std::strerror(errno));
        return -1;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        error = fmt::format("cannot write {}: it is not a regular file", path.string());
        return -1;
    }
    // Blocking again for the writes themselves: a regular file never waits for a reader.
    ::fcntl(fd, F_SETFL, O_APPEND);
    return fd;
}

}  // namespace Velmo::Platform
