/*
 * Runs queued jobs on one thread, in due order, while a caller is blocked in AdvanceTo. After
 * files jobs under their due time; AdvanceTo moves the clock, wakes Run and waits until nothing
 * due is queued or running. One mutex guards the queue, clock and flags, and Run releases it
 * during a job so that the job can call After.
 */
#include "platform/sim/ads/AdNetworkWorker.h"

#include <utility>

namespace Velmo::Platform {

AdNetworkWorker::AdNetworkWorker() : _thread([this] { Run(); }) {}

AdNetworkWorker::~AdNetworkWorker() {
    Stop();
}

void AdNetworkWorker::After(Engine::Duration delay, Job job) {
    std::lock_guard lock(_mutex);
    // The delay counts from the clock, not from the running job's due time: with the clock at 100
    // ms, a job due at 90 that adds 50 sets 150.
    _jobs.emplace(_now + delay, std::move(job));
    _wake.notify_all();
}

void AdNetworkWorker::AdvanceTo(Engine::Duration now) {
    std::unique_lock lock(_mutex);
    if (_stop) return;
    if (now > _now) _now = now;
    _advancing = true;
    _wake.notify_all();
    // A running job has already left the map, so `_busy` keeps this wait from ending before it
    // finishes.
    _idle.wait(lock, [this] { return _stop || (!_busy && !HasDueJob()); });
    _advancing = false;
}

bool AdNetworkWorker::HasPending() const {
    std::lock_guard lock(_mutex);
    return !_jobs.empty();
}

std::optional<Engine::Duration> AdNetworkWorker::NextDue() const {
    std::lock_guard lock(_mutex);
    if (_jobs.empty()) return std::nullopt;
    return _jobs.begin()->first;
}

void AdNetworkWorker::Stop() {
    {
        std::lock_guard lock(_mutex);
        if (_stop) return;
        _stop = true;
        _wake.notify_all();
        _idle.notify_all();
    }
    // Joined without the mutex, which Run needs to wake up and return.
    _thread.join();
    std::lock_guard lock(_mutex);
    _jobs.clear();
}

void AdNetworkWorker::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _wake.wait(lock, [this] { return _stop || (_advancing && HasDueJob()); });
        if (_stop) return;
        Job job = std::move(_jobs.begin()->second);
        _jobs.erase(_jobs.begin());
        _busy = true;
        lock.unlock();
        job();
        lock.lock();
        _busy = false;
        _idle.notify_all();
    }
}

}  // namespace Velmo::Platform
