/*
 * Guards a data folder with advisory locks on two descriptors, the folder itself and a file inside
 * it that names the holder. A game that can write takes both exclusively; one that cannot open the
 * file for writing falls back to shared locks. The locks last as long as the descriptors stay
 * open, so the object's lifetime is the hold.
 */
#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace Velmo::Engine {

namespace {

// The holder's id as it wrote it; "unknown" while it has not yet written it.
std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
    std::string_view id(text, got > 0 ? static_cast<std::size_t>(got) : 0);
    // Keeps the leading digits only: "412\n" gives "412", and an empty file gives "unknown".
    id = id.substr(0, id.find_first_not_of("0123456789"));
    return id.empty() ? "unknown" : std::string(id);
}

std::string InUse(const std::filesystem::path& folder, int fd) {
    return fmt::format("the data folder {} is in use by another game (process {})", folder.string(),
                       fd >= 0 ? HolderOf(fd) : "unknown");
}

}  // namespace

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder,
                                                      std::string& error) {
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        error = fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(errno));
        return std::nullopt;
    }
    const auto path = folder / FileName;
    // No O_TRUNC: a refused second game must leave the holder's file as it is.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    // The folder descriptor passes to the read-only path, which closes it on failure or puts it in
    // the lock it returns.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) return AcquireReadOnly(folder, folderFd, error);
    if (fd < 0) {
        error = fmt::format("cannot lock the data folder {}: {}: {}", folder.string(), path.string(),
                            std::strerror(errno));
        ::close(folderFd);
        return std::nullopt;
    }
    // From here the lock owns both descriptors, so the early returns below need no close of their
    // own.
    DataFolderLock lock(folderFd, fd);
    struct stat status {};
    // The open does not wait on a FIFO, so one can get this far and is turned away here.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = fmt::format("cannot lock the data folder {}: {} is not a regular file", folder.string(),
                            path.string());
        return std::nullopt;
    }
    // The folder first: a holder whose lock file was deleted still holds it.
    for (const int held : {folderFd, fd}) {
        if (::flock(held, LOCK_EX | LOCK_NB) == 0) continue;
        // The holder's id is read from the file even when it was the folder that refused the lock.
        error = errno == EWOULDBLOCK ? InUse(folder, fd)
                                     : fmt::format("cannot lock the data folder {}: {}", folder.string(),
                                                   std::strerror(errno));
        return std::nullopt;
    }
    const std::string id = fmt::format("{}\n", ::getpid());
    // Written only once both locks are held, so a refused game never changes the id. A reader that
    // comes between the truncation and the write finds no digits.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, id.data(), id.size(), 0) != static_cast<ssize_t>(id.size())) {
        error = fmt::format("cannot lock the data folder {}: cannot write {}: {}", folder.string(),
                            path.string(), std::strerror(errno));
        return std::nullopt;
    }
    return lock;
}

std::optional<DataFolderLock> DataFolderLock::AcquireReadOnly(const std::filesystem::path& folder,
                                                              int folderFd, std::string& error) {
    const auto path = folder / FileName;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    // A missing file is accepted, as it cannot be created here: the descriptor stays -1 and the
    // folder's lock alone does the work.
    if (fd < 0 && errno != ENOENT) {
        error = fmt::format("cannot lock the data folder {}: {}: {}", folder.string(), path.string(),
                            std::strerror(errno));
        ::close(folderFd);
        return std::nullopt;
    }
    DataFolderLock lock(folderFd, fd);
    // A shared hold: a writing game's exclusive lock still refuses us, and we refuse it in turn.
    for (const int held : {folderFd, fd}) {
        // Shared holds do not exclude each other, so several read-only games can run on one
        // folder.
        if (held < 0 || ::flock(held, LOCK_SH | LOCK_NB) == 0) continue;
        error = InUse(folder, fd);
        return std::nullopt;
    }
    return lock;
}

DataFolderLock::~DataFolderLock() {
    // Closing the descriptor releases its lock; -1 marks one that was never opened or was moved
    // away.
    if (_fd >= 0) ::close(_fd);
    if (_folderFd >= 0) ::close(_folderFd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : _folderFd(other._folderFd), _fd(other._fd) {
    // Without this the moved-from object would close the same descriptors and drop the locks while
    // the new one still counts on them.
    other._folderFd = -1;
    other._fd = -1;
}

}  // namespace Velmo::Engine
