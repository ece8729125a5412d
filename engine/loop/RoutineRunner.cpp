/*
 * Owns the started routines and drives each to its end. Start runs a routine to its first wait,
 * Tick resumes those that are due, and End destroys the coroutine, publishes the result and calls
 * the callbacks. A depth count marks a walk or resume under way; ended tasks stay in the list
 * until it returns to zero, so indexes and references stay valid while routines start or stop
 * others.
 */
#include "engine/loop/RoutineRunner.h"

#include "engine/loop/RoutineTask.h"

#include <algorithm>
#include <cassert>

namespace Velmo::Engine {

RoutineRunner::RoutineRunner(const Scheduler& clock) : _clock(clock) {}

RoutineRunner::~RoutineRunner() {
    assert(_depth == 0 && "a routine runner was destroyed while resuming");
    StopAll();
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    auto status = std::make_shared<RoutineStatus>();
    if (!routine) {
        status->end = RoutineEnd::Completed;
        return RoutineHandle(status);
    }
    auto owned = std::make_unique<RoutineTask>(*this, std::move(routine), status);
    RoutineTask& task = *owned;
    task.root._handle.promise().task = &task;
    task.leaf = task.root._handle;
    status->task = &task;
    _tasks.push_back(std::move(owned));
    ++_depth;
    Resume(task);
    --_depth;
    RemoveEnded();
    return RoutineHandle(status);
}

void RoutineRunner::Tick() {
    ++_depth;
    // Taken before the walk, so routines started during it, which have already run to their first
    // wait, are not checked until the next tick.
    const std::size_t count = _tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        if (!task.ended && task.IsDue()) Resume(task);
    }
    --_depth;
    RemoveEnded();
}

void RoutineRunner::Stop(RoutineTask& task) {
    if (task.ended) return;
    // A coroutine must not be destroyed while it executes, so the stop is left for Resume to carry
    // out.
    if (task.running) {
        task.stopRequested = true;
        return;
    }
    End(task, RoutineEnd::Stopped);
    RemoveEnded();
}

void RoutineRunner::StopAll() {
    ++_depth;
    for (std::size_t i = 0; i < _tasks.size(); ++i) Stop(*_tasks[i]);
    --_depth;
    RemoveEnded();
}

bool RoutineRunner::Empty() const {
    return Count() == 0;
}

std::size_t RoutineRunner::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_tasks.begin(), _tasks.end(), [](const auto& task) { return !task->ended; }));
}

RoutineHandle RoutineRunner::Refuse(Routine) {
    auto status = std::make_shared<RoutineStatus>();
    status->end = RoutineEnd::Stopped;
    return RoutineHandle(status);
}

void RoutineRunner::Resume(RoutineTask& task) {
    task.running = true;
    task.leaf.resume();
    task.running = false;
    // A root routine that throws sets both failed and finished, so failed is tested first.
    if (task.failed) {
        End(task, RoutineEnd::Failed);
    } else if (task.finished) {
        End(task, RoutineEnd::Completed);
    } else if (task.stopRequested) {
        End(task, RoutineEnd::Stopped);
    }
}

void RoutineRunner::End(RoutineTask& task, RoutineEnd end) {
    // Destructors of the routine's locals and the callbacks may start or stop routines here.
    ++_depth;
    // Set before the frame is destroyed, so a destructor that stops this routine again finds it
    // ended and returns.
    task.ended = true;
    task.root = Routine{};
    RoutineStatus& status = *task.status;
    status.task = nullptr;
    status.end = end;
    // The end is already published, so a callback added from here on runs at once instead of
    // joining this list.
    auto callbacks = std::move(status.onFinished);
    status.onFinished.clear();
    for (auto& callback : callbacks) callback(end);
    --_depth;
}

void RoutineRunner::RemoveEnded() {
    if (_depth > 0) return;
    std::erase_if(_tasks, [](const auto& task) { return task->ended; });
}

}  // namespace Velmo::Engine
