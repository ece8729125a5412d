/*
 * Hands a job to waiting threads by raising a round number under the mutex, then waits for a
 * pending count to reach zero. Each thread remembers the last round it served, so it performs a
 * job once. The caller does its own share as member 0.
 */
#include "game/levels/WorkerTeam.h"

#include <algorithm>

WorkerTeam::WorkerTeam(int members) {
    for (int member = 1; member < std::max(members, 1); ++member)
        _threads.emplace_back([this, member] { Serve(member); });
}

WorkerTeam::~WorkerTeam() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (auto& thread : _threads) thread.join();
}

void WorkerTeam::Run(const std::function<void(int)>& job) {
    {
        std::lock_guard lock(_mutex);
        // Only the address is kept, which is valid because Run does not return before every member
        // has finished.
        _job = &job;
        _pending = Members();
        _failure = nullptr;
        ++_round;
    }
    _wake.notify_all();
    Perform(0);
    std::unique_lock lock(_mutex);
    _done.wait(lock, [this] { return _pending == 0; });
    _job = nullptr;
    if (_failure) std::rethrow_exception(_failure);
}

void WorkerTeam::Serve(int member) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            // Comparing rounds means a notification sent before this wait began is not lost.
            _wake.wait(lock, [&] { return _stopping || _round != seen; });
            if (_stopping) return;
            seen = _round;
        }
        Perform(member);
    }
}

void WorkerTeam::Perform(int member) {
    std::exception_ptr failure;
    try {
        (*_job)(member);
    } catch (...) {
        failure = std::current_exception();
    }
    std::lock_guard lock(_mutex);
    if (failure && !_failure) _failure = failure;
    if (--_pending == 0) _done.notify_all();
}
