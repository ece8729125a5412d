#include "engine/store/SqliteSettingsStore.h"

#include "engine/log/Log.h"

#include <fmt/chrono.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>

namespace Velmo::Engine {

namespace {

// Version 1: one row per key; `type` is the SettingsValue alternative (0 int, 1 float, 2 string),
// strings are stored as blobs so any bytes survive.
constexpr int kSchemaVersion = 1;
constexpr const char* kCreateSchema =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings(key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDeleteOne = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int PrepareResult() const { return _rc; }
    sqlite3_stmt* Get() const { return _stmt; }
    int Step() const { return sqlite3_step(_stmt); }
    // Runs a statement that returns no rows, then makes it ready for new bindings.
    bool Run() const {
        const int rc = sqlite3_step(_stmt);
        sqlite3_reset(_stmt);
        sqlite3_clear_bindings(_stmt);
        return rc == SQLITE_DONE;
    }

private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc = SQLITE_OK;
};

bool IsUnreadable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The first column of the first row of `sql`; `rc` is SQLITE_ROW when there was one.
int QueryInt(sqlite3* db, const char* sql, int& rc) {
    const Statement query(db, sql);
    rc = query.PrepareResult() == SQLITE_OK ? query.Step() : query.PrepareResult();
    return rc == SQLITE_ROW ? sqlite3_column_int(query.Get(), 0) : 0;
}

std::string QueryText(sqlite3* db, const char* sql, int& rc) {
    const Statement query(db, sql);
    rc = query.PrepareResult() == SQLITE_OK ? query.Step() : query.PrepareResult();
    if (rc != SQLITE_ROW) return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.Get(), 0));
    return text ? text : "";
}

// Multi-line SQLite reports shortened to one log line.
std::string OneLine(std::string text) {
    constexpr std::size_t kMaxLength = 300;
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.size() > kMaxLength) text = text.substr(0, kMaxLength) + "...";
    return text;
}

std::string Describe(sqlite3* db, int rc) {
    return fmt::format("{} (code {})", sqlite3_errmsg(db), rc);
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
    const int size = sqlite3_column_bytes(stmt, column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

std::optional<SettingsValue> ReadValue(sqlite3_stmt* stmt, int typeColumn, int valueColumn) {
    const int storage = sqlite3_column_type(stmt, valueColumn);
    switch (sqlite3_column_int(stmt, typeColumn)) {
        case 0:
            if (storage != SQLITE_INTEGER) return std::nullopt;
            return SettingsValue(sqlite3_column_int(stmt, valueColumn));
        case 1:
            if (storage != SQLITE_FLOAT) return std::nullopt;
            return SettingsValue(static_cast<float>(sqlite3_column_double(stmt, valueColumn)));
        case 2:
            if (storage != SQLITE_BLOB && storage != SQLITE_TEXT) return std::nullopt;
            return SettingsValue(ColumnBytes(stmt, valueColumn));
        default:
            return std::nullopt;
    }
}

int BindValue(sqlite3_stmt* stmt, int column, const SettingsValue& value) {
    if (const auto* i = std::get_if<int>(&value)) return sqlite3_bind_int(stmt, column, *i);
    if (const auto* f = std::get_if<float>(&value)) return sqlite3_bind_double(stmt, column, *f);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_blob(stmt, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

int BindKey(sqlite3_stmt* stmt, std::string_view key) {
    return sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

bool WriteChange(const Statement& upsert, const Statement& erase, std::string_view key,
                 const std::optional<SettingsValue>& value) {
    if (!value) return BindKey(erase.Get(), key) == SQLITE_OK && erase.Run();
    return BindKey(upsert.Get(), key) == SQLITE_OK &&
           sqlite3_bind_int(upsert.Get(), 2, static_cast<int>(value->index())) == SQLITE_OK &&
           BindValue(upsert.Get(), 3, *value) == SQLITE_OK && upsert.Run();
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    auto name = path;
    name += std::string(suffix);
    return name;
}

// A free name "<path>.corrupt-YYYYMMDD-HHMMSS", with "-2", "-3"... if that second was taken.
std::filesystem::path AsideName(const std::filesystem::path& path) {
    const auto stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::localtime(std::time(nullptr)));
    auto aside = WithSuffix(path, ".corrupt-" + stamp);
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = WithSuffix(path, fmt::format(".corrupt-{}-{}", stamp, n));
    return aside;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& dataDir) : _path(dataDir / FileName) {
    Open();
}

SqliteSettingsStore::~SqliteSettingsStore() {
    if (!_pending.empty() || _pendingDeleteAll) Save();
    Close();
}

void SqliteSettingsStore::Open() {
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    if (error) {
        Log::Error("Cannot create the data folder {}: {}; settings are kept in memory for this run",
                   _path.parent_path().string(), error.message());
        return;
    }
    std::string reason;
    auto result = TryOpen(reason);
    if (result == OpenResult::Unreadable) {
        std::filesystem::path aside;
        if (!MoveAside(aside)) return;
        Log::Error("Settings store {} is unreadable ({}): moved it to {} and started a fresh store",
                   _path.string(), reason, aside.string());
        result = TryOpen(reason);
    }
    if (result != OpenResult::Opened)
        Log::Error("Cannot open the settings store {}: {}; settings are kept in memory for this run",
                   _path.string(), reason);
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::TryOpen(std::string& reason) {
    int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](OpenResult result, std::string why) {
        reason = std::move(why);
        _table.Clear();
        _unreadable.clear();
        Close();
        return result;
    };
    if (rc != SQLITE_OK) return fail(OpenResult::Failed, Describe(_db, rc));
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, 2000);

    // Nothing is written before the file is known to be ours or new: a file moved aside stays as it was.
    bool isNew = false;
    auto result = CheckFile(reason, isNew);
    if (result == OpenResult::Opened) result = Configure(isNew, reason);
    if (result == OpenResult::Opened) result = LoadValues(reason);
    if (result != OpenResult::Opened) return fail(result, reason);
    return OpenResult::Opened;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::CheckFile(std::string& reason, bool& isNew) {
    auto failed = [&](int rc) {
        reason = Describe(_db, rc);
        return IsUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    };
    // The first read parses the header: this is where a file that is no database shows.
    int rc = SQLITE_OK;
    const int schemaVersion = QueryInt(_db, "PRAGMA user_version", rc);
    if (rc != SQLITE_ROW) return failed(rc);
    const int objects = QueryInt(_db, "SELECT count(*) FROM sqlite_schema", rc);
    if (rc != SQLITE_ROW) return failed(rc);
    const auto verdict = QueryText(_db, "PRAGMA quick_check", rc);
    if (rc != SQLITE_ROW) return failed(rc);
    if (verdict != "ok") {
        reason = "integrity check: " + OneLine(verdict);
        return OpenResult::Unreadable;
    }
    isNew = schemaVersion == 0 && objects == 0;
    if (schemaVersion == kSchemaVersion || isNew) return OpenResult::Opened;
    reason = fmt::format("it holds another schema (version {}, expected {})", schemaVersion, kSchemaVersion);
    return OpenResult::Unreadable;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::Configure(bool isNew, std::string& reason) {
    int rc = SQLITE_OK;
    // Settings rows are small: a small page makes each durable commit write (and sync) less.
    // The page size of an existing file is fixed, so this only applies to a new store.
    if (isNew) rc = sqlite3_exec(_db, "PRAGMA page_size = 1024", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        reason = Describe(_db, rc);
        return OpenResult::Failed;
    }
    const auto mode = QueryText(_db, "PRAGMA journal_mode = WAL", rc);
    if (rc == SQLITE_ROW && mode != "wal")
        Log::Warning("Settings store {}: WAL not available, using journal mode {}", _path.string(), mode);
    if (rc == SQLITE_ROW) rc = sqlite3_exec(_db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && isNew) {
        rc = sqlite3_exec(_db, fmt::format("BEGIN; {} COMMIT;", kCreateSchema).c_str(), nullptr, nullptr,
                          nullptr);
        if (rc != SQLITE_OK) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) return OpenResult::Opened;
    reason = Describe(_db, rc);
    return OpenResult::Failed;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::LoadValues(std::string& reason) {
    Statement select(_db, kSelectAll);
    if (select.PrepareResult() != SQLITE_OK) {
        reason = "it holds another schema: " + Describe(_db, select.PrepareResult());
        return OpenResult::Unreadable;
    }
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) {
        const auto key = ColumnBytes(select.Get(), 0);
        if (auto value = ReadValue(select.Get(), 1, 2)) {
            _table.Set(key, std::move(*value));
        } else {
            _unreadable.insert(key);
            Log::Warning("Settings store {}: ignoring key \"{}\", its stored value has an unknown form",
                         _path.string(), key);
        }
    }
    if (rc == SQLITE_DONE) return OpenResult::Opened;
    reason = Describe(_db, rc);
    return IsUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
}

bool SqliteSettingsStore::MoveAside(std::filesystem::path& aside) {
    aside = AsideName(_path);
    std::error_code error;
    std::filesystem::rename(_path, aside, error);
    if (error) {
        Log::Error(
            "Settings store {} is unreadable and could not be moved to {}: {}; settings are kept in "
            "memory for this run",
            _path.string(), aside.string(), error.message());
        return false;
    }
    // The journal files belong to the moved file: they follow it, so the pair still opens together.
    for (const char* companion : {"-wal", "-shm"}) {
        const auto from = WithSuffix(_path, companion);
        if (!std::filesystem::exists(from)) continue;
        std::filesystem::rename(from, WithSuffix(aside, companion), error);
        if (error)
            Log::Error("Could not move {} beside {}: {}", from.string(), aside.string(), error.message());
    }
    return true;
}

void SqliteSettingsStore::Close() {
    if (_db) sqlite3_close(_db);
    _db = nullptr;
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return _table.Get<int>(key, defaultValue);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
    Record(key, SettingsValue(value));
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return _table.Get<float>(key, defaultValue);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
    Record(key, SettingsValue(value));
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _table.GetString(key, defaultValue);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    Record(key, SettingsValue(std::string(value)));
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
    return _table.Has(key) || _unreadable.contains(key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    Record(key, std::nullopt);
}

void SqliteSettingsStore::DeleteAll() {
    _table.Clear();
    _unreadable.clear();
    _pending.clear();
    _pendingDeleteAll = true;
}

void SqliteSettingsStore::Record(std::string_view key, std::optional<SettingsValue> value) {
    if (const auto unreadable = _unreadable.find(key); unreadable != _unreadable.end())
        _unreadable.erase(unreadable);
    if (value) {
        _table.Set(key, *value);
    } else {
        _table.Erase(key);
    }
    const auto it = _pending.find(key);
    if (it == _pending.end()) {
        _pending.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

bool SqliteSettingsStore::Save() {
    if (_pending.empty() && !_pendingDeleteAll) return true;
    if (!_db) {
        Log::Error("Settings store {} is not open: {} change(s) are kept in memory only", _path.string(),
                   _pending.size() + (_pendingDeleteAll ? 1 : 0));
        return false;
    }
    std::string reason;
    if (!WritePending(reason)) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
        Log::Error("Settings store save to {} failed: {}; the changes stay pending", _path.string(), reason);
        return false;
    }
    _pending.clear();
    _pendingDeleteAll = false;
    return true;
}

bool SqliteSettingsStore::WritePending(std::string& reason) {
    int rc = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && _pendingDeleteAll) rc = sqlite3_exec(_db, kDeleteAll, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        reason = Describe(_db, rc);
        return false;
    }
    const Statement upsert(_db, kUpsert);
    const Statement erase(_db, kDeleteOne);
    if (upsert.PrepareResult() != SQLITE_OK || erase.PrepareResult() != SQLITE_OK) {
        reason = Describe(_db, sqlite3_errcode(_db));
        return false;
    }
    for (const auto& [key, value] : _pending) {
        if (!WriteChange(upsert, erase, key, value)) {
            reason = Describe(_db, sqlite3_errcode(_db));
            return false;
        }
    }
    rc = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) reason = Describe(_db, rc);
    return rc == SQLITE_OK;
}

}  // namespace Velmo::Engine
