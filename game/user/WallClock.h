// The wall clock that Ticks reads on this thread while it lives: the system's, or one put in its
// place so that daily features can be tried at a chosen "now" (`--clock`, tests). Each runtime
// owns one; without any, Ticks reads the system's.
#pragma once

#include "engine/loop/CurrentOnThread.h"

#include <chrono>
#include <functional>
#include <utility>

namespace Velmo::Common {

class WallClock {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // An empty clock is the system's.
    explicit WallClock(Clock clock = {}) : _clock(std::move(clock)) {}
    WallClock(const WallClock&) = delete;
    WallClock& operator=(const WallClock&) = delete;

    void Set(Clock clock) { _clock = std::move(clock); }

    // The time of the clock alive on this thread.
    static std::chrono::system_clock::time_point Now();

private:
    Clock _clock;
    Engine::CurrentOnThread<WallClock> _current{*this};
};

}  // namespace Velmo::Common
