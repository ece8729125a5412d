/*
 * Records where a routine suspended and decides when its wait is over, using the frame count noted
 * at suspension to keep a wait from ending in its own frame.
 */
#include "engine/loop/RoutineTask.h"

#include "engine/loop/RoutineRunner.h"

namespace Velmo::Engine {

// After this call, a Seconds wait still needs resumeAt and an Until wait needs until, which is
// cleared here and dereferenced by IsDue.
void RoutineTask::Suspend(std::coroutine_handle<> at, Wait kind) {
    leaf = at;
    wait = kind;
    suspendedFrame = runner.Clock().FrameCount();
    until = nullptr;
}

bool RoutineTask::IsDue() const {
    const Scheduler& clock = runner.Clock();
    if (clock.FrameCount() <= suspendedFrame) return false;
    switch (wait) {
        case Wait::Frame:
            return true;
        case Wait::Seconds:
            return clock.Now() >= resumeAt;
        case Wait::Until:
            return (*until)();
    }
    return false;
}

}  // namespace Velmo::Engine
