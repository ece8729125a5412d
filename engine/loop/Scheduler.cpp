/*
 * Keeps next-frame tasks in a list and timers in a map sorted by due time, then id; both draw ids
 * from one rising counter. BeginFrame moves time first, then empties the list and runs due timers,
 * using the counter to tell older timers from those queued during the frame.
 */
#include "engine/loop/Scheduler.h"

#include <algorithm>

namespace Velmo::Engine {

Scheduler::TaskId Scheduler::After(Duration delay, Task task) {
    const TaskId id = _nextId++;
    _timers.emplace(std::pair{_now + std::max(delay, Duration{0}), id}, std::move(task));
    return id;
}

Scheduler::TaskId Scheduler::NextFrame(Task task) {
    const TaskId id = _nextId++;
    _frameTasks.emplace_back(id, std::move(task));
    return id;
}

void Scheduler::Cancel(TaskId id) {
    std::erase_if(_frameTasks, [id](const auto& entry) { return entry.first == id; });
    // BeginFrame is walking this list by index, so a cancelled task is emptied in place rather
    // than erased.
    for (auto& entry : _runningFrameTasks) {
        if (entry.first == id) entry.second = nullptr;
    }
    std::erase_if(_timers, [id](const auto& entry) { return entry.first.second == id; });
}

std::optional<Duration> Scheduler::NextTimerDue() const {
    if (_timers.empty()) return std::nullopt;
    return _timers.begin()->first.first;
}

void Scheduler::BeginFrame(Duration now, std::optional<Duration> frameDelta) {
    // After 5000000 slept with a frame of 16667 the delta is 16667; after 10000 slept it is 10000.
    _delta = frameDelta ? std::min(*frameDelta, now - _now) : now - _now;
    _now = now;
    ++_frameCount;
    // Only tasks that existed when the frame began; one queued now for "0 ms" waits a frame.
    const TaskId firstNew = _nextId;

    _runningFrameTasks = std::move(_frameTasks);
    _frameTasks.clear();
    for (std::size_t i = 0; i < _runningFrameTasks.size(); ++i) {
        Task task = std::move(_runningFrameTasks[i].second);
        if (task) task();
    }
    _runningFrameTasks.clear();

    for (;;) {
        // Searches from the start each time, because the task just run may have added or cancelled
        // timers.
        auto due = _timers.begin();
        while (due != _timers.end() && due->first.first <= _now && due->first.second >= firstNew) ++due;
        if (due == _timers.end() || due->first.first > _now) break;
        Task task = std::move(due->second);
        _timers.erase(due);
        task();
    }
}

}  // namespace Velmo::Engine
