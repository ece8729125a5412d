// Makes a settings store's changes durable on a thread of its own, so that no frame waits for a
// disk sync or for another program's lock. Changes handed over while a commit runs go together in
// the next one; a commit that fails is kept, merged with what comes after it, and retried.
#pragma once

#include "engine/store/SettingsStore.h"
#include "engine/store/StoreChanges.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace Velmo::Engine {

class StoreWriter {
public:
    static constexpr std::chrono::milliseconds RetryInterval{1000};
    // How long one commit waits for another program's lock before it counts as failed.
    static constexpr int LockWaitMs = 50;
    // The log is folded into the main file once it holds this many pages (of 1 KiB).
    static constexpr int AutoCheckpointPages = 64;
    // The writer thread's prepared statements (defined with the writer's source).
    struct Statements;

    // Takes over `db` (open, configured, holding the schema) and closes it when it stops.
    // `changed` runs on the writer thread after every commit, failure and checkpoint.
    StoreWriter(sqlite3* db, std::string path, std::function<void()> changed);
    // Stops after a last try at what is not durable yet.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Queues `changes` for the next commit; returns the number of this hand-over (1, 2, ...).
    std::uint64_t Submit(StoreChanges changes);
    // Folds the log into the main file after the commits handed over so far.
    void RequestCheckpoint();
    // The number of the last hand-over that is durable, with everything before it.
    std::uint64_t Durable() const;
    std::uint64_t Submitted() const;
    SaveStatus Status() const;
    // Waits up to `timeout` for every hand-over so far to be durable.
    bool WaitAllDurable(std::chrono::milliseconds timeout);
    // Stops the thread after a last try; returns how many changes were never made durable.
    std::size_t Stop();

private:
    void Run();
    bool HasWork() const;
    // Commits everything kept and handed over, then folds the log in if asked; `lock` is released
    // while the disk works.
    void CommitPending(std::unique_lock<std::mutex>& lock, const Statements& sql);
    // Logs a change of status once; call with the lock held.
    void SetStatus(SaveStatus status);

    sqlite3* _db;
    const std::string _path;
    const std::function<void()> _changed;

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _progress;
    StoreChanges _incoming;
    // A failed commit's changes, retried with the next attempt.
    StoreChanges _kept;
    std::uint64_t _submitted = 0;
    std::uint64_t _durable = 0;
    bool _checkpointWanted = false;
    bool _stopping = false;
    bool _stopped = false;
    SaveStatus _status;
    // Last: it starts once everything above is ready.
    std::thread _thread;
};

}  // namespace Velmo::Engine
