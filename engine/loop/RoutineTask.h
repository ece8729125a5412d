// One started routine as its runner sees it: the frames it owns, the frame to resume and what
// that frame waits for. Shared by the routine awaiters and the runner; not for game code.
#pragma once

#include "engine/loop/Routine.h"
#include "engine/loop/Scheduler.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Velmo::Engine {

class RoutineRunner;
struct RoutineStatus;

struct RoutineTask {
    enum class Wait { Frame, Seconds, Until };

    RoutineTask(RoutineRunner& owner, Routine routine, std::shared_ptr<RoutineStatus> state)
        : runner(owner), root(std::move(routine)), status(std::move(state)) {}

    RoutineRunner& runner;
    Routine root;
    std::shared_ptr<RoutineStatus> status;
    std::coroutine_handle<> leaf;
    Wait wait = Wait::Frame;
    std::int64_t suspendedFrame = 0;
    Duration resumeAt{0};
    const std::function<bool()>* until = nullptr;
    bool running = false;
    bool finished = false;
    bool failed = false;
    bool stopRequested = false;
    bool ended = false;

    void Suspend(std::coroutine_handle<> at, Wait kind);
    // Waits always last into a later frame than the one they began in.
    bool IsDue() const;
};

}  // namespace Velmo::Engine
