#include "engine/store/SqliteSettingsStore.h"

#include "engine/log/Log.h"
#include "engine/loop/MainThreadInbox.h"
#include "engine/store/SqliteStatement.h"
#include "engine/store/StoreWriter.h"

#include <fmt/chrono.h>
#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <utility>

namespace Velmo::Engine {

namespace {

// Version 1: one row per key; `type` is the SettingsValue alternative (0 int, 1 float, 2 string),
// strings are stored as blobs so any bytes survive.
constexpr int kSchemaVersion = 1;
constexpr const char* kCreateSchema =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;";
constexpr const char* kSelectAll = "SELECT key, type, value FROM settings";
// The files SQLite keeps beside the store: each belongs to the store file it sits next to.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

bool IsUnreadable(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The first column of the first row of `sql`; `rc` is SQLITE_ROW when there was one.
int QueryInt(sqlite3* db, const char* sql, int& rc) {
    const SqliteStatement query(db, sql);
    rc = query.PrepareResult() == SQLITE_OK ? query.Step() : query.PrepareResult();
    return rc == SQLITE_ROW ? sqlite3_column_int(query.Get(), 0) : 0;
}

std::string QueryText(sqlite3* db, const char* sql, int& rc) {
    const SqliteStatement query(db, sql);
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

// The path as a "file:" URI; the characters a URI gives a meaning are escaped, so that no folder
// name can add parameters or cut the path short.
std::string FileUri(const std::filesystem::path& path, std::string_view parameters) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    return uri + "?" + std::string(parameters);
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& dataDir, MainThreadInbox* inbox)
    : _path(dataDir / FileName), _inbox(inbox) {
    Open();
}

SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& dataDir, ReadOnly)
    : _path(dataDir / FileName), _inbox(nullptr) {
    OpenToRead();
}

SqliteSettingsStore::~SqliteSettingsStore() {
    Save();
    if (_writer) {
        const auto lost = _writer->Stop();
        if (lost > 0)
            Log::Error("Settings store {}: {} change(s) could not be saved and are lost: {}", _path.string(),
                       lost, _writer->Status().reason);
    } else if (!_pending.Empty()) {
        Log::Error("Settings store {}: {} change(s) of this run are not saved: {}", _path.string(),
                   _pending.Count(), _openStatus.reason);
    }
    Close();
}

void SqliteSettingsStore::Open() {
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    if (error) {
        _openStatus.reason = "the data folder cannot be created";
        Log::Error("Cannot create the data folder {}: {}; settings are kept in memory for this run",
                   _path.parent_path().string(), error.message());
        return;
    }
    const auto found = std::filesystem::symlink_status(_path, error);
    // A link, FIFO or device in the store's place may stand for a saved game: it is found, and refused.
    const bool odd = found.type() != std::filesystem::file_type::not_found &&
                     found.type() != std::filesystem::file_type::regular &&
                     found.type() != std::filesystem::file_type::directory;
    _foundFile =
        odd || (std::filesystem::is_regular_file(found) && std::filesystem::file_size(_path, error) > 0);
    if (RefuseOddFiles(true)) return;
    std::string reason;
    auto result = Inspect(reason);
    if (result != OpenResult::Unreadable) result = TryOpen(reason);
    if (result == OpenResult::Unreadable) {
        std::filesystem::path aside;
        if (!MoveAside(aside)) return;
        Log::Error("Settings store {} is unreadable ({}): moved it to {} and started a fresh store",
                   _path.string(), reason, aside.string());
        result = TryOpen(reason);
    }
    if (result == OpenResult::Opened) return StartWriter();
    std::string readOnlyReason;
    if (result == OpenResult::Failed && std::filesystem::exists(_path) && TryOpenReadOnly(readOnlyReason)) {
        _openStatus = {SaveStatus::State::ReadOnly, "its files cannot be written"};
        Log::Error(
            "Settings store {} cannot be written ({}): opened it read-only, nothing of this run is saved",
            _path.string(), reason);
        return;
    }
    _openStatus.reason = "its files cannot be opened or created";
    Log::Error("Cannot open the settings store {}: {}; settings are kept in memory for this run",
               _path.string(), reason);
}

void SqliteSettingsStore::OpenToRead() {
    std::error_code error;
    _foundFile = std::filesystem::exists(std::filesystem::symlink_status(_path, error));
    if (!_foundFile) {
        _openStatus.reason = "there is no store file";
        return;
    }
    if (RefuseOddFiles(false)) return;
    if (!std::filesystem::is_regular_file(_path, error)) {
        _openStatus.reason = "it is not a regular file";
        return;
    }
    // Without a log beside it the main file is all there is: read as unchanging, no log or index
    // file is made beside it. With one, the log's commits count, so it is read through the log.
    const bool hasLog = std::filesystem::exists(WithSuffix(_path, "-wal"), error);
    const std::string name = hasLog ? _path.string() : FileUri(_path, "immutable=1");
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | (hasLog ? 0 : SQLITE_OPEN_URI);
    std::string reason;
    bool isNew = false;
    const int rc = sqlite3_open_v2(name.c_str(), &_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        reason = DescribeSqlite(_db, rc);
    } else if (CheckFile(reason, isNew) == OpenResult::Opened && LoadValues(reason) == OpenResult::Opened) {
        _openStatus = {SaveStatus::State::ReadOnly, "it is opened to read only"};
        Close();
        return;
    }
    _table.Clear();
    Close();
    _openStatus.reason = reason;
}

// A link would make the store read or write a file elsewhere, outside the data folder; a FIFO would
// block SQLite's open, and a device is no file to keep a store in.
bool SqliteSettingsStore::RefuseOddFiles(bool tell) {
    std::vector<std::filesystem::path> files{_path};
    for (const char* companion : kCompanions) files.push_back(WithSuffix(_path, companion));
    for (const auto& file : files) {
        std::error_code error;
        const auto type = std::filesystem::symlink_status(file, error).type();
        const char* kind = type == std::filesystem::file_type::symlink     ? "a symbolic link"
                           : type == std::filesystem::file_type::fifo      ? "a FIFO"
                           : type == std::filesystem::file_type::character ? "a character device"
                           : type == std::filesystem::file_type::block     ? "a block device"
                           : type == std::filesystem::file_type::socket    ? "a socket"
                                                                           : nullptr;
        if (kind == nullptr) continue;
        _openStatus.reason = fmt::format("{} is {}", file.filename().string(), kind);
        if (tell)
            Log::Error(
                "Settings store {}: {} is {}, and the store only uses regular files of its data folder; "
                "settings are kept in memory for this run",
                _path.string(), file.string(), kind);
        return true;
    }
    return false;
}

void SqliteSettingsStore::StartWriter() {
    sqlite3* db = std::exchange(_db, nullptr);
    std::weak_ptr<int> alive = _alive;
    auto report = [this, alive, inbox = _inbox] {
        if (inbox)
            inbox->Post([this, alive] {
                if (alive.lock()) DeliverSaved();
            });
    };
    _writer = std::make_unique<StoreWriter>(db, _path.string(), std::move(report));
}

bool SqliteSettingsStore::TryOpenReadOnly(std::string& reason) {
    // A log that cannot be opened (a folder in its place, no right to read it) leaves the main
    // file, which each checkpoint keeps up to date: read that alone, as an unchanging file.
    const auto immutable = FileUri(_path, "immutable=1");
    for (const auto& [name, flags] : {std::pair{_path.string(), SQLITE_OPEN_READONLY},
                                      std::pair{immutable, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI}}) {
        _table.Clear();
        Close();
        if (sqlite3_open_v2(name.c_str(), &_db, flags | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) continue;
        bool isNew = false;
        if (CheckFile(reason, isNew) == OpenResult::Opened && !isNew &&
            LoadValues(reason) == OpenResult::Opened)
            return true;
    }
    _table.Clear();
    Close();
    return false;
}

// A connection that may write would roll back or reset the logs of a damaged file before its
// damage shows: a read-only look comes first, so that what is moved aside is what was found.
SqliteSettingsStore::OpenResult SqliteSettingsStore::Inspect(std::string& reason) {
    if (!std::filesystem::exists(_path)) return OpenResult::Opened;
    OpenResult result = OpenResult::Failed;
    if (sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr) ==
        SQLITE_OK) {
        sqlite3_extended_result_codes(_db, 1);
        bool isNew = false;
        result = CheckFile(reason, isNew);
    }
    Close();
    return result;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::TryOpen(std::string& reason) {
    int rc = sqlite3_open_v2(_path.c_str(), &_db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    auto fail = [&](OpenResult result, std::string why) {
        reason = std::move(why);
        _table.Clear();
        _unreadable.clear();
        Close();
        return result;
    };
    if (rc != SQLITE_OK) return fail(OpenResult::Failed, DescribeSqlite(_db, rc));
    // SQLite opens a file it may not write read-only without saying so: every commit would fail.
    if (sqlite3_db_readonly(_db, "main") == 1) return fail(OpenResult::Failed, "the store file is read-only");
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, StoreWriter::LockWaitMs);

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
        reason = DescribeSqlite(_db, rc);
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
        reason = DescribeSqlite(_db, rc);
        return OpenResult::Failed;
    }
    const auto mode = QueryText(_db, "PRAGMA journal_mode = WAL", rc);
    if (rc == SQLITE_ROW && mode != "wal")
        Log::Warning("Settings store {}: WAL not available, using journal mode {}", _path.string(), mode);
    if (rc == SQLITE_ROW) rc = sqlite3_exec(_db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && isNew) {
        rc = sqlite3_exec(_db, fmt::format("BEGIN; {} COMMIT;", kCreateSchema).c_str(), nullptr, nullptr,
                          nullptr);
    }
    if (rc == SQLITE_OK) return OpenResult::Opened;
    // The reason first: a rollback would replace the error.
    reason = DescribeSqlite(_db, rc);
    if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    return OpenResult::Failed;
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::LoadValues(std::string& reason) {
    const SqliteStatement select(_db, kSelectAll);
    if (select.PrepareResult() != SQLITE_OK) {
        reason = "it holds another schema: " + DescribeSqlite(_db, select.PrepareResult());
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
    reason = DescribeSqlite(_db, rc);
    return IsUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
}

// The log files go first: a fresh store must never find, and replay, a log of the damaged file.
bool SqliteSettingsStore::MoveAside(std::filesystem::path& aside) {
    aside = AsideName(_path);
    std::error_code error;
    for (const char* companion : kCompanions) {
        const auto from = WithSuffix(_path, companion);
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, error))) continue;
        std::filesystem::rename(from, WithSuffix(aside, companion), error);
        if (!error) continue;
        _openStatus.reason = "the damaged store could not be moved aside";
        Log::Error(
            "Settings store {} is unreadable and its {} could not be moved beside {}: {}; settings are "
            "kept in memory for this run",
            _path.string(), from.filename().string(), aside.string(), error.message());
        return false;
    }
    std::filesystem::rename(_path, aside, error);
    if (!error) return true;
    _openStatus.reason = "the damaged store could not be moved aside";
    Log::Error(
        "Settings store {} is unreadable and could not be moved to {}: {}; settings are kept in memory "
        "for this run",
        _path.string(), aside.string(), error.message());
    return false;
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

std::vector<std::string> SqliteSettingsStore::Keys() const {
    return _table.Keys();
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
    _pending = StoreChanges{};
    _pending.deleteAll = true;
}

void SqliteSettingsStore::Record(std::string_view key, std::optional<SettingsValue> value) {
    if (const auto unreadable = _unreadable.find(key); unreadable != _unreadable.end())
        _unreadable.erase(unreadable);
    if (value) {
        _table.Set(key, *value);
    } else {
        _table.Erase(key);
    }
    _pending.Record(key, std::move(value));
}

bool SqliteSettingsStore::Save() {
    if (_pending.Empty()) return true;
    if (!_writer) {
        // Once per run: every save of a store that cannot save would say the same.
        if (!std::exchange(_refusalLogged, true))
            Log::Error("Settings store {} is not open: {} change(s) are kept in memory only ({})",
                       _path.string(), _pending.Count(), _openStatus.reason);
        return false;
    }
    _writer->Submit(std::exchange(_pending, {}));
    return true;
}

void SqliteSettingsStore::WhenSaved(std::function<void()> done) {
    if (!_writer) return;
    const auto submitted = _writer->Submitted();
    if (_writer->Durable() >= submitted && _waiting.empty()) return done();
    _waiting.push_back({submitted, std::move(done)});
}

void SqliteSettingsStore::DeliverSaved() {
    if (!_writer) return;
    const auto durable = _writer->Durable();
    std::size_t ready = 0;
    while (ready < _waiting.size() && _waiting[ready].submitted <= durable) ++ready;
    if (ready == 0) return;
    std::vector<Waiting> due(std::make_move_iterator(_waiting.begin()),
                             std::make_move_iterator(_waiting.begin() + static_cast<long>(ready)));
    _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<long>(ready));
    for (auto& waiting : due) waiting.done();
}

void SqliteSettingsStore::Checkpoint() {
    if (_writer) _writer->RequestCheckpoint();
}

bool SqliteSettingsStore::Flush(std::chrono::milliseconds timeout) {
    Save();
    if (!_writer) return _pending.Empty();
    const bool durable = _writer->WaitAllDurable(timeout);
    DeliverSaved();
    return durable;
}

SaveStatus SqliteSettingsStore::Status() const {
    return _writer ? _writer->Status() : _openStatus;
}

}  // namespace Velmo::Engine
