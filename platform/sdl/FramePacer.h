// When the window's loop runs a frame and how long it sleeps in between. While the engine wants
// frames (something animates, input waits) frames come at the screen's frame rate; otherwise the
// loop sleeps until the next engine timer falls due, or for ever when none is set, so an idle
// window costs no CPU. Engine time stands still between frames, so a timer is due once the
// wall clock has moved on by what engine time still lacks.
#pragma once

#include <chrono>
#include <optional>

namespace Velmo::Sdl {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::microseconds;

    // What the engine needs now: more frames, and engine time left until its next timer.
    struct Demand {
        bool wantsFrame = false;
        std::optional<Duration> untilTimer;
    };

    // The first frame is due at once.
    explicit FramePacer(Clock::time_point start, int framesPerSecond = 60);
    void SetFrameRate(int framesPerSecond);

    bool FrameDue(Clock::time_point now, const Demand& demand) const;
    // Milliseconds to wait for events (-1: for ever), rounded up so the loop never wakes just
    // before what it waits for and spins; 0 when a frame is due.
    int WaitMilliseconds(Clock::time_point now, const Demand& demand) const;
    // Records a frame run at `now`; returns the time it covers, since the previous one.
    Duration Stepped(Clock::time_point now);

private:
    std::optional<Duration> UntilDue(Clock::time_point now, const Demand& demand) const;

    Duration _interval;
    Clock::time_point _lastStep;
};

}  // namespace Velmo::Sdl
