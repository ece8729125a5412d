// The settings store on disk: one SQLite file in the user's data folder. Reads come from memory;
// Set only records the change, and Save hands every recorded change to the store's writer
// thread, which commits them in one durable transaction (WAL journal, synchronous=FULL), so a
// save reported by WhenSaved survives a crash or power loss and no frame waits for the disk.
#pragma once

#include "engine/store/SettingsStore.h"
#include "engine/store/StoreChanges.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct sqlite3;

namespace Velmo::Engine {

class MainThreadInbox;
class StoreWriter;

class SqliteSettingsStore final : public ISettingsStore {
public:
    static constexpr const char* FileName = "settings.sqlite3";

    // Opens or creates `dataDir`/settings.sqlite3. A file that is not a readable store of ours
    // (not a database, damaged, another schema) is renamed aside with its log, never deleted, and
    // a fresh store starts. A store that reads but cannot be written is opened read-only: its
    // values show, nothing is saved. A store file that is a symbolic link, a FIFO or a device is
    // refused before SQLite opens it (a FIFO would block the open). When no
    // file can be used, values live in memory and Save fails. Saves are reported through
    // `inbox` (the frame loop's); without one, only Flush reports them.
    explicit SqliteSettingsStore(const std::filesystem::path& dataDir, MainThreadInbox* inbox = nullptr);
    // Opens `dataDir`/settings.sqlite3 to read only, for a listing: nothing is created, moved aside
    // or written. IsOnDisk is false, with Status saying why, when it cannot be read.
    struct ReadOnly {};
    SqliteSettingsStore(const std::filesystem::path& dataDir, ReadOnly);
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
    std::vector<std::string> Keys() const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    void WhenSaved(std::function<void()> done) override;
    void Checkpoint() override;
    bool Flush(std::chrono::milliseconds timeout) override;
    SaveStatus Status() const override;

    const std::filesystem::path& FilePath() const { return _path; }
    // True when a store file (or a link, FIFO or device in its place) was there before this store opened.
    bool FoundFile() const { return _foundFile; }
    // True when the store reads from a file, writable or not.
    bool IsOnDisk() const { return _writer != nullptr || _openStatus.state == SaveStatus::State::ReadOnly; }

private:
    enum class OpenResult { Opened, Unreadable, Failed };
    struct Waiting {
        std::uint64_t submitted;
        std::function<void()> done;
    };

    void Open();
    void OpenToRead();
    // True (with the reason logged when `tell`) when a file of the store is no regular file.
    bool RefuseOddFiles(bool tell);
    OpenResult Inspect(std::string& reason);
    OpenResult TryOpen(std::string& reason);
    bool TryOpenReadOnly(std::string& reason);
    OpenResult CheckFile(std::string& reason, bool& isNew);
    OpenResult Configure(bool isNew, std::string& reason);
    OpenResult LoadValues(std::string& reason);
    bool MoveAside(std::filesystem::path& aside);
    void Close();
    void Record(std::string_view key, std::optional<SettingsValue> value);
    void StartWriter();
    void DeliverSaved();

    std::filesystem::path _path;
    MainThreadInbox* _inbox;
    sqlite3* _db = nullptr;
    SettingsTable _table;
    // Keys whose stored value has an unknown form: present for HasKey, read as the default, and
    // left as they are on disk until written.
    std::set<std::string, std::less<>> _unreadable;
    // Changes since the last Save.
    StoreChanges _pending;
    // Why nothing is saved, when no writer could start.
    SaveStatus _openStatus{SaveStatus::State::Unsaved, "the store is not open"};
    bool _refusalLogged = false;
    bool _foundFile = false;
    std::vector<Waiting> _waiting;
    // Reports posted to the inbox check it, so that none reaches a store that is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::unique_ptr<StoreWriter> _writer;
};

}  // namespace Velmo::Engine
