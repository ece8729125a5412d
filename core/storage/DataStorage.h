// Whole objects in files under the data folder, or under a key of the settings store, in their
// JSON form. Only the JSON method is implemented: the XML and binary methods exist as values
// but no object of the game uses them, so a file read with them reports "File reading error: ".
#pragma once

#include "core/storage/JsonText.h"
#include "core/storage/PlayerPrefsStream.h"
#include "core/storage/StorageMethod.h"
#include "core/storage/StoredRecord.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Velmo::Common {

// A file that could not be written; the message names the file and the cause.
class DataStorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataStorage {
public:
    // Files go to "{0}/{1}.{2}" with this folder, the file name and the method's extension. Set
    // once at start to the data folder; empty means the engine's default data folder.
    static inline std::filesystem::path SAVING_LOCATION;

    static std::filesystem::path FilePath(std::string_view filename, StorageMethod method);

    // Creates or replaces the file, durably: the new content is complete on disk before it takes
    // the old one's place, so a crash leaves the old file or the new one, never a mix. Throws
    // DataStorageError (unsupported method, or the write failed).
    template <typename T>
    static void SaveToFile(std::string_view filename, const T& dataToStore, StorageMethod method) {
        RequireJson(method, "write");
        WriteFile(FilePath(filename, method), JsonText::Write(dataToStore, 4));
    }

    // Nothing, after the warning "File reading error: " + the cause, when the file is missing,
    // unreadable or not a T.
    template <typename T>
    static std::optional<T> LoadFromFile(std::string_view filename, StorageMethod method) {
        std::string error;
        if (method == StorageMethod::Json) {
            if (const auto text = ReadFile(FilePath(filename, method), error)) {
                try {
                    return JsonText::Read<T>(*text);
                } catch (const std::exception& exception) {
                    error = exception.what();
                }
            }
        } else {
            error = UnsupportedMethod(method, "read");
        }
        WarnReadError(error);
        return std::nullopt;
    }

    // Writes the object's JSON text under `key` and hands it to the store's commit (the store
    // reports it durable through WhenSaved). False, with the error logged, when it could not be
    // written or the store cannot save (the in-memory store keeps it pending).
    template <typename T>
    static bool SaveToPrefs(std::string_view key, const T& data) {
        return PutInPrefs(key, data) && CommitPrefs(key);
    }

    // Writes the object's JSON text under `key` without committing: it goes with the next commit.
    template <typename T>
    static bool PutInPrefs(std::string_view key, const T& data) {
        try {
            PlayerPrefsStream::GetInstance().Store().SetString(key, JsonText::Write(data));
            return true;
        } catch (const std::exception& exception) {
            LogSaveError(key, exception.what());
            return false;
        }
    }

    // The object under `key`: absent when the key holds no text or empty text.
    template <typename T>
    static StoredRecord<T> LoadFromPrefs(std::string_view key) {
        StoredRecord<T> record;
        record.bytes = PlayerPrefsStream::GetInstance().Store().GetString(key);
        if (record.bytes.empty()) return record;
        try {
            record.value = JsonText::Read<T>(record.bytes);
            record.state = StoredRecord<T>::State::Loaded;
            record.bytes.clear();
        } catch (const std::exception& exception) {
            record.state = StoredRecord<T>::State::Unreadable;
            record.error = exception.what();
        }
        return record;
    }

private:
    static void RequireJson(StorageMethod method, std::string_view operation);
    static std::string UnsupportedMethod(StorageMethod method, std::string_view operation);
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes);
    static std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string& error);
    static void WarnReadError(const std::string& error);
    static bool CommitPrefs(std::string_view key);
    static void LogSaveError(std::string_view key, std::string_view error);
};

}  // namespace Velmo::Common
