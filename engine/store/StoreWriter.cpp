#include "engine/store/StoreWriter.h"

#include "engine/log/Log.h"
#include "engine/store/SqliteStatement.h"

#include <sqlite3.h>

#include <cerrno>
#include <memory>
#include <utility>

namespace Velmo::Engine {

namespace {

constexpr const char* kUpsertSql =
    "INSERT INTO settings(key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

}  // namespace

// Prepared once for the life of the writer: a commit of a few rows then costs little beyond the
// sync itself.
struct StoreWriter::Statements {
    explicit Statements(sqlite3* db)
        : begin(db, "BEGIN IMMEDIATE"),
          commit(db, "COMMIT"),
          rollback(db, "ROLLBACK"),
          upsert(db, kUpsertSql),
          erase(db, "DELETE FROM settings WHERE key = ?1"),
          eraseAll(db, "DELETE FROM settings") {}

    int Prepared() const {
        for (const auto* statement : {&begin, &commit, &rollback, &upsert, &erase, &eraseAll})
            if (statement->PrepareResult() != SQLITE_OK) return statement->PrepareResult();
        return SQLITE_OK;
    }

    SqliteStatement begin, commit, rollback, upsert, erase, eraseAll;
};

namespace {

SaveStatus FailureStatus(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        return {SaveStatus::State::Locked, "another program holds the saved game's lock"};
    const int error = sqlite3_system_errno(db);
    if (primary == SQLITE_FULL || error == ENOSPC || error == EFBIG || error == EDQUOT)
        return {SaveStatus::State::Retrying, "the disk is full"};
    // A file size limit shows as a plain write error, its cause lost on the way.
    if (rc == SQLITE_IOERR_WRITE)
        return {SaveStatus::State::Retrying, "the disk refused the write (full, or failing)"};
    return {SaveStatus::State::Retrying, DescribeSqlite(db, rc)};
}

int WriteChange(const StoreWriter::Statements& sql, std::string_view key,
                const std::optional<SettingsValue>& value) {
    if (!value) {
        const int rc = BindKey(sql.erase.Get(), key);
        return rc == SQLITE_OK ? sql.erase.Run() : rc;
    }
    sqlite3_stmt* upsert = sql.upsert.Get();
    int rc = BindKey(upsert, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert, 2, static_cast<int>(value->index()));
    if (rc == SQLITE_OK) rc = BindValue(upsert, 3, *value);
    return rc == SQLITE_OK ? sql.upsert.Run() : rc;
}

// One transaction for all of `changes`; SQLITE_OK once it is committed and synced. On failure,
// `failure` says why, read before the rollback replaces the error.
int WriteAll(sqlite3* db, const StoreWriter::Statements& sql, const StoreChanges& changes,
             SaveStatus& failure) {
    if (const int rc = sql.Prepared(); rc != SQLITE_OK) {
        failure = FailureStatus(db, rc);
        return rc;
    }
    int rc = sql.begin.Run();
    if (rc == SQLITE_DONE && changes.deleteAll) rc = sql.eraseAll.Run();
    for (auto it = changes.values.begin(); rc == SQLITE_DONE && it != changes.values.end(); ++it)
        rc = WriteChange(sql, it->first, it->second);
    if (rc == SQLITE_DONE) rc = sql.commit.Run();
    if (rc == SQLITE_DONE) return SQLITE_OK;
    failure = FailureStatus(db, rc);
    if (!sqlite3_get_autocommit(db)) sql.rollback.Run();
    return rc;
}

}  // namespace

StoreWriter::StoreWriter(sqlite3* db, std::string path, std::function<void()> changed)
    : _db(db), _path(std::move(path)), _changed(std::move(changed)), _thread([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
    Stop();
}

std::uint64_t StoreWriter::Submit(StoreChanges changes) {
    std::lock_guard lock(_mutex);
    _incoming.Merge(std::move(changes));
    ++_submitted;
    _wake.notify_one();
    return _submitted;
}

void StoreWriter::RequestCheckpoint() {
    std::lock_guard lock(_mutex);
    _checkpointWanted = true;
    _wake.notify_one();
}

std::uint64_t StoreWriter::Durable() const {
    std::lock_guard lock(_mutex);
    return _durable;
}

std::uint64_t StoreWriter::Submitted() const {
    std::lock_guard lock(_mutex);
    return _submitted;
}

SaveStatus StoreWriter::Status() const {
    std::lock_guard lock(_mutex);
    return _status;
}

bool StoreWriter::WaitAllDurable(std::chrono::milliseconds timeout) {
    std::unique_lock lock(_mutex);
    return _progress.wait_for(lock, timeout, [this] { return _durable == _submitted || _stopped; }) &&
           _durable == _submitted;
}

std::size_t StoreWriter::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _wake.notify_one();
    }
    if (_thread.joinable()) _thread.join();
    std::lock_guard lock(_mutex);
    auto lost = _kept;
    lost.Merge(_incoming);
    return lost.Count();
}

bool StoreWriter::HasWork() const {
    return !_incoming.Empty() || !_kept.Empty() || _checkpointWanted;
}

void StoreWriter::Run() {
    sqlite3_busy_timeout(_db, LockWaitMs);
    // A sync that also has to record a longer file costs about twice the CPU of one that rewrites
    // blocks in place: a small log that is folded in and restarted often is rewritten, not grown.
    sqlite3_wal_autocheckpoint(_db, AutoCheckpointPages);
    auto sql = std::make_unique<Statements>(_db);
    std::unique_lock lock(_mutex);
    while (true) {
        const auto ready = [this] { return _stopping || !_incoming.Empty() || _checkpointWanted; };
        if (_kept.Empty()) {
            _wake.wait(lock, ready);
        } else {
            _wake.wait_for(lock, RetryInterval, ready);
        }
        if (!HasWork()) {
            if (_stopping) break;
            continue;
        }
        const bool lastTry = _stopping;
        CommitPending(lock, *sql);
        if (lastTry) break;
    }
    _stopped = true;
    lock.unlock();
    _progress.notify_all();
    sql.reset();
    sqlite3_close(_db);
}

void StoreWriter::CommitPending(std::unique_lock<std::mutex>& lock, const Statements& sql) {
    StoreChanges batch = std::exchange(_kept, {});
    batch.Merge(std::exchange(_incoming, {}));
    const auto taken = _submitted;
    const bool checkpoint = std::exchange(_checkpointWanted, false);
    lock.unlock();
    SaveStatus failure;
    const int rc = batch.Empty() ? SQLITE_OK : WriteAll(_db, sql, batch, failure);
    // Only a log whose commits all went through is folded in: a failed one is retried first. The
    // log restarts from its beginning but keeps its size, so the next commits rewrite it in place.
    const int folded =
        rc == SQLITE_OK && checkpoint
            ? sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr)
            : SQLITE_OK;
    if (folded != SQLITE_OK)
        Log::Warning("Settings store {}: folding the log into the main file failed: {}", _path,
                     DescribeSqlite(_db, folded));
    lock.lock();
    if (rc == SQLITE_OK) {
        _durable = taken;
    } else {
        _kept = std::move(batch);
        _checkpointWanted = _checkpointWanted || checkpoint;
    }
    SetStatus(failure);
    lock.unlock();
    _progress.notify_all();
    if (_changed) _changed();
    lock.lock();
}

void StoreWriter::SetStatus(SaveStatus status) {
    if (status == _status) return;
    if (status.Ok()) {
        Log::Info("Settings store {}: saving works again, every kept change is saved", _path);
    } else if (status.state == SaveStatus::State::Locked) {
        Log::Error("Settings store {} is locked: {}; the changes are kept and saved once it lets go", _path,
                   status.reason);
    } else {
        Log::Error("Settings store save to {} failed: {}; the changes are kept and saved again in a moment",
                   _path, status.reason);
    }
    _status = std::move(status);
}

}  // namespace Velmo::Engine
