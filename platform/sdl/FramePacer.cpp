/*
 * Turns the time since the last frame into two answers: whether a frame is due, and how long to
 * sleep otherwise. Both come from UntilDue, so they cannot disagree for the same time and demand.
 * Stepped must be called for each frame run, as it moves the point everything is measured from.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>
#include <cstdint>

namespace Velmo::Sdl {

using std::chrono::duration_cast;

namespace {
// SDL takes an int of milliseconds; a day is as good as for ever for a timer that far off.
constexpr std::int64_t LongestWaitMs = 24LL * 3600 * 1000;
}  // namespace

FramePacer::FramePacer(Clock::time_point start, int framesPerSecond) {
    SetFrameRate(framesPerSecond);
    // One interval in the past makes the first frame due at once; it needs the interval set on the
    // line before.
    _lastStep = start - _interval;
}

void FramePacer::SetFrameRate(int framesPerSecond) {
    // 60 frames per second give 16666 microseconds; rates below 1 count as 1, which avoids
    // dividing by zero.
    _interval = Duration{1'000'000 / std::max(framesPerSecond, 1)};
}

std::optional<FramePacer::Duration> FramePacer::UntilDue(Clock::time_point now, const Demand& demand) const {
    const auto since = duration_cast<Duration>(now - _lastStep);
    std::optional<Duration> until;
    if (demand.wantsFrame) until = _interval - since;
    if (demand.untilTimer) {
        const Duration timer = *demand.untilTimer - since;
        if (!until || timer < *until) until = timer;
    }
    return until;
}

bool FramePacer::FrameDue(Clock::time_point now, const Demand& demand) const {
    const auto until = UntilDue(now, demand);
    return until && until->count() <= 0;
}

int FramePacer::WaitMilliseconds(Clock::time_point now, const Demand& demand) const {
    const auto until = UntilDue(now, demand);
    if (!until) return -1;
    const std::int64_t micros = std::max<std::int64_t>(until->count(), 0);
    // With 6666 microseconds left, (6666 + 999) / 1000 gives 7 ms, not 6.
    return static_cast<int>(std::min((micros + 999) / 1000, LongestWaitMs));
}

FramePacer::Duration FramePacer::Stepped(Clock::time_point now) {
    const auto covered = duration_cast<Duration>(now - _lastStep);
    _lastStep = now;
    return covered;
}

}  // namespace Velmo::Sdl
