/*
 * Reads a file into memory, checking its type and size around the steps that could break the
 * limits. The path is tested by stat, opened, tested again through the descriptor, then read in
 * chunks until end of file. Each refusal returns at once with an error and empty text, even when
 * part of the file was already read.
 */
#include "engine/io/BoundedFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace Velmo::Engine {

namespace {

std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

FileReadResult Failure(std::string error) {
    return {{}, std::move(error)};
}

std::string NotRegular(const std::filesystem::path& path, mode_t mode) {
    return fmt::format("{} is not a regular file (it is {})", path.string(), KindOf(mode));
}

std::string TooLarge(const std::filesystem::path& path, std::size_t maxBytes) {
    return fmt::format("{} is larger than the limit of {} bytes", path.string(), maxBytes);
}

// Owns the descriptor, so each early return in Read closes it; copying is barred because two
// owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }

private:
    int _fd;
};

}  // namespace

FileReadResult BoundedFileReader::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    // The type is checked before opening (opening some devices has effects) and again on the open
    // descriptor, in case the path was replaced in between; O_NONBLOCK keeps a FIFO from blocking.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return Failure(fmt::format("{}: cannot be opened ({})", path.string(), std::strerror(errno)));
    if (!S_ISREG(status.st_mode)) return Failure(NotRegular(path, status.st_mode));
    // O_NOCTTY keeps a terminal swapped in at the path from becoming the controlling one.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Get() < 0)
        return Failure(fmt::format("{}: cannot be opened ({})", path.string(), std::strerror(errno)));
    if (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return Failure(NotRegular(path, status.st_mode));
    // A file of exactly maxBytes passes. The check comes before reserve, so an oversized file
    // costs no memory.
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return Failure(TooLarge(path, maxBytes));

    FileReadResult result;
    result.text.reserve(static_cast<std::size_t>(status.st_size));
    // Counted while reading too: the file may have grown since fstat.
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Failure(fmt::format("cannot read {}: {}", path.string(), std::strerror(errno)));
        if (got == 0) break;
        // Checked before appending, so text never exceeds the limit: with a limit of 100 and 90
        // bytes held, a chunk of 10 fits and one of 11 is refused.
        if (result.text.size() + static_cast<std::size_t>(got) > maxBytes)
            return Failure(TooLarge(path, maxBytes));
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
    return result;
}

}  // namespace Velmo::Engine
