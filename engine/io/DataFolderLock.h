// One game per data folder: the folder itself and the lock file "velmo.lock" in it, held (flock)
// for as long as this object lives, the file naming the holder's process id. The folder's own hold
// cannot be deleted from under the holder as the file can. A second game on the folder is refused
// before it reads or writes anything there; the lock goes with the process, even when it crashes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Velmo::Engine {

class DataFolderLock {
public:
    static constexpr const char* FileName = "velmo.lock";

    // The lock, or none with `error` saying which folder is held and by which process. A folder this
    // game cannot write is only read: its lock is shared, or none when the folder has no lock file.
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    DataFolderLock(int folderFd, int fd) : _folderFd(folderFd), _fd(fd) {}
    static std::optional<DataFolderLock> AcquireReadOnly(const std::filesystem::path& folder, int folderFd,
                                                         std::string& error);

    int _folderFd;
    int _fd;
};

}  // namespace Velmo::Engine
