// The frame loop: each Step is one frame. It drains the main-thread inbox, moves engine time and
// runs due tasks, then the registered per-frame systems (scene update, routines, tweens) in
// registration order. The game steps it on the real clock; tests step it on virtual time.
#pragma once

#include "engine/loop/CurrentOnThread.h"
#include "engine/loop/MainThreadInbox.h"
#include "engine/loop/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Velmo::Engine {

class FrameLoop {
public:
    static constexpr Duration DefaultFrame{16667};

    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // The loop that the running game or test drives; the latest FrameLoop alive on this thread.
    static FrameLoop& Current();
    static bool HasCurrent();

    Scheduler& GetScheduler() { return _scheduler; }
    MainThreadInbox& Inbox() { return _inbox; }

    // A system runs once per frame after the scheduler's tasks; it may ask for more frames by
    // returning true (something is animating) so an idle front end knows to keep stepping.
    // Systems added or removed during a frame take effect from the next one.
    using System = std::function<bool()>;
    using SystemId = std::uint64_t;
    SystemId AddSystem(System system);
    void RemoveSystem(SystemId id);

    // Runs one frame that lasted `delta`.
    void Step(Duration delta = DefaultFrame);
    // The first frame after the front end slept for `slept` with nothing to animate: engine time
    // moves on by all of it, so timers fall due, but the frame's delta, which animations and
    // tweens advance by, is one frame of `frame`, so that what starts now (a press, an ad posted
    // from another thread) starts from its beginning instead of skipping the time slept.
    void StepAfterSleep(Duration slept, Duration frame = DefaultFrame);
    void StepFrames(int frames, Duration delta = DefaultFrame);
    // Runs frames of `delta` until `total` has passed.
    void Advance(Duration total, Duration delta = DefaultFrame);

    // True when the next frame has work: inbox tasks, next-frame tasks or a live animation.
    bool WantsFrame() const;

private:
    void Run(Duration delta, std::optional<Duration> frameDelta);

    Scheduler _scheduler;
    MainThreadInbox _inbox;
    std::vector<std::pair<SystemId, std::shared_ptr<System>>> _systems;
    SystemId _nextSystemId = 1;
    bool _systemsBusy = false;
    CurrentOnThread<FrameLoop> _current{*this};
};

}  // namespace Velmo::Engine
