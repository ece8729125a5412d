// Engine time and the timers and next-frame tasks that run on it. Only the frame loop moves
// time, so tests that step a loop by hand run on exact virtual time. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Velmo::Engine {

using Duration = std::chrono::microseconds;
using Task = std::function<void()>;

class Scheduler {
public:
    using TaskId = std::uint64_t;

    // Runs `task` in the first frame whose time is at or after now + delay.
    TaskId After(Duration delay, Task task);
    // Runs `task` at the start of the next frame.
    TaskId NextFrame(Task task);
    // Cancelling a task that already ran, or was cancelled, does nothing.
    void Cancel(TaskId id);

    Duration Now() const { return _now; }
    double TimeSeconds() const { return std::chrono::duration<double>(_now).count(); }
    double DeltaSeconds() const { return std::chrono::duration<double>(_delta).count(); }
    std::int64_t FrameCount() const { return _frameCount; }

    // Whether a frame must run soon: a next-frame task is waiting, or the time of the earliest timer.
    bool HasFrameTasks() const { return !_frameTasks.empty(); }
    std::optional<Duration> NextTimerDue() const;

    // Called by the frame loop: moves time to `now`, then runs next-frame tasks queued before this
    // frame and timers that are due, in the order they fall due. Tasks queued while running wait.
    // `frameDelta`, when given, is what DeltaSeconds reports instead of the time that passed.
    void BeginFrame(Duration now, std::optional<Duration> frameDelta = std::nullopt);

private:
    std::int64_t _frameCount = 0;
    Duration _now{0};
    Duration _delta{0};
    TaskId _nextId = 1;
    std::vector<std::pair<TaskId, Task>> _frameTasks;
    std::vector<std::pair<TaskId, Task>> _runningFrameTasks;
    std::map<std::pair<Duration, TaskId>, Task> _timers;
};

}  // namespace Velmo::Engine
