// The settings store on disk: one SQLite file in the user's data folder. Reads come from memory;
// Set only records the change, and Save writes every recorded change in one durable transaction
// (WAL journal, synchronous=FULL), so a save that returned survives a crash or power loss.
#pragma once

#include "engine/store/SettingsStore.h"

#include <optional>
#include <set>
#include <string>

struct sqlite3;

namespace Velmo::Engine {

class SqliteSettingsStore final : public ISettingsStore {
public:
    static constexpr const char* FileName = "settings.sqlite3";

    // Opens or creates `dataDir`/settings.sqlite3. A file that is not a readable store of ours
    // (not a database, damaged, another schema) is renamed aside with a timestamp, never deleted,
    // and a fresh store starts. If no file can be used, values live in memory and Save fails.
    explicit SqliteSettingsStore(const std::filesystem::path& dataDir);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(std::string_view key, int value) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    void SetFloat(std::string_view key, float value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    const std::filesystem::path& FilePath() const { return _path; }
    bool IsOnDisk() const { return _db != nullptr; }

private:
    enum class OpenResult { Opened, Unreadable, Failed };

    void Open();
    OpenResult TryOpen(std::string& reason);
    OpenResult CheckFile(std::string& reason, bool& isNew);
    OpenResult Configure(bool isNew, std::string& reason);
    OpenResult LoadValues(std::string& reason);
    bool MoveAside(std::filesystem::path& aside);
    void Close();
    bool WritePending(std::string& reason);
    void Record(std::string_view key, std::optional<SettingsValue> value);

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    SettingsTable _table;
    // Keys whose stored value has an unknown form: present for HasKey, read as the default, and
    // left as they are on disk until written.
    std::set<std::string, std::less<>> _unreadable;
    // Changes since the last successful Save: a value to write, or nullopt for a deletion.
    std::map<std::string, std::optional<SettingsValue>, std::less<>> _pending;
    bool _pendingDeleteAll = false;
};

}  // namespace Velmo::Engine
