// Runs frame routines: starts them, resumes the ones whose wait is over each Tick, and stops
// them. Components own one each; scenes own a free one. Main thread only.
#pragma once

#include "engine/loop/Routine.h"
#include "engine/loop/RoutineHandle.h"
#include "engine/loop/Scheduler.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Velmo::Engine {

struct RoutineTask;

class RoutineRunner {
public:
    explicit RoutineRunner(const Scheduler& clock);
    // Stops whatever still runs.
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine up to its first wait; it may end before this returns.
    RoutineHandle Start(Routine routine);
    // Resumes every routine whose wait is over; routines started meanwhile wait for the next Tick.
    void Tick();
    void StopAll();

    bool Empty() const;
    std::size_t Count() const;
    const Scheduler& Clock() const { return _clock; }

    // A handle for a routine that was refused: its frame is freed unrun and it reads as stopped.
    static RoutineHandle Refuse(Routine routine);

private:
    friend class RoutineHandle;

    void Stop(RoutineTask& task);
    void Resume(RoutineTask& task);
    void End(RoutineTask& task, RoutineEnd end);
    void RemoveEnded();

    const Scheduler& _clock;
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
    int _depth = 0;
};

}  // namespace Velmo::Engine
