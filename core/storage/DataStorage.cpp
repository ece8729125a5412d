/*
 * Does the file and commit work behind DataStorage's templates. A save goes through RequireJson
 * and FilePath to WriteFile, which writes and flushes a temporary file, renames it over the target
 * and then flushes the folder. Failed writes throw DataStorageError, while a failed read hands its
 * cause back as text for the caller to log.
 */
#include "core/storage/DataStorage.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Velmo::Common {

namespace {

// Reads errno, so it must run before another system call such as close can change it; callers
// build the text first and close afterwards.
std::string SystemError(std::string_view what, const std::filesystem::path& path) {
    return fmt::format("{} {}: {}", what, path.string(), std::strerror(errno));
}

// Writes all of `bytes` to a new file and makes it durable; throws on any failure.
void WriteDurably(const std::filesystem::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw DataStorageError(SystemError("Cannot create", path));
    std::size_t written = 0;
    // write may take fewer bytes than asked, so the loop goes on from what was written; a call
    // interrupted by a signal (EINTR) is simply repeated.
    while (written < bytes.size()) {
        const auto result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) {
            const auto error = SystemError("Cannot write", path);
            ::close(fd);
            throw DataStorageError(error);
        }
        written += static_cast<std::size_t>(result);
    }
    if (::fsync(fd) != 0) {
        const auto error = SystemError("Cannot flush", path);
        ::close(fd);
        throw DataStorageError(error);
    }
    if (::close(fd) != 0) throw DataStorageError(SystemError("Cannot close", path));
}

// Makes a rename in the folder durable: flushing a file does not cover the directory entry that
// names it.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw DataStorageError(SystemError("Cannot open", folder));
    const bool synced = ::fsync(fd) == 0;
    const auto error = synced ? std::string() : SystemError("Cannot flush", folder);
    ::close(fd);
    if (!synced) throw DataStorageError(error);
}

}  // namespace

std::filesystem::path DataStorage::FilePath(std::string_view filename, StorageMethod method) {
    const auto folder = SAVING_LOCATION.empty() ? Engine::DefaultDataDir() : SAVING_LOCATION;
    return fmt::format("{0}/{1}.{2}", folder.string(), filename, Extension(method));
}

// SaveToFile calls this before it builds a path, so an unsupported method leaves the disk
// untouched.
void DataStorage::RequireJson(StorageMethod method, std::string_view operation) {
    if (method != StorageMethod::Json) throw DataStorageError(UnsupportedMethod(method, operation));
}

std::string DataStorage::UnsupportedMethod(StorageMethod method, std::string_view operation) {
    const auto extension = Extension(method);
    // An empty extension marks a value outside the enumeration, so the message gives its number
    // instead.
    if (extension.empty()) return fmt::format("unknown storage method {}", static_cast<int>(method));
    return fmt::format("the {} method is not supported: objects {} only as json", extension,
                       operation == "read" ? "are read" : "are written");
}

void DataStorage::WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        throw DataStorageError(
            fmt::format("Cannot create {}: {}", path.parent_path().string(), error.message()));
    // The temporary file sits beside the target (save.json.tmp for save.json), so the rename stays
    // within one file system and can replace the old file in one step.
    auto temporary = path;
    temporary += ".tmp";
    WriteDurably(temporary, bytes);
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw DataStorageError(fmt::format("Cannot replace {}: {}", path.string(), error.message()));
    }
    SyncFolder(path.parent_path());
}

// Sets `error` only when it returns nothing. An empty file gives empty text, which the JSON parse
// then rejects.
std::optional<std::string> DataStorage::ReadFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = SystemError("Cannot open", path);
        return std::nullopt;
    }
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) {
        error = fmt::format("Cannot read {}", path.string());
        return std::nullopt;
    }
    return text;
}

void DataStorage::WarnReadError(const std::string& error) {
    Engine::Log::Warning("File reading error: {}", error);
}

// PutInPrefs has already set the value when this runs, so false concerns the commit alone.
bool DataStorage::CommitPrefs(std::string_view key) {
    if (PlayerPrefsStream::GetInstance().Store().Save()) return true;
    LogSaveError(key, "the settings store cannot save it");
    return false;
}

void DataStorage::LogSaveError(std::string_view key, std::string_view error) {
    Engine::Log::Error("Saving the record under \"{}\" failed: {}", key, error);
}

}  // namespace Velmo::Common
