/*
 * Converts between the system clock's time points and ticks by shifting the epoch and the unit,
 * and derives local time by adding the time zone's offset.
 */
#include "game/user/Ticks.h"

#include "game/user/WallClock.h"

#include <ctime>

namespace Velmo::Common {

namespace {

using Tick = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Looks up the offset in force at that moment, so daylight saving is followed: two hours east
// gives 7200 seconds, or 72,000,000,000 ticks. A failed conversion gives 0, which leaves the time
// in UTC.
std::int64_t UtcOffsetTicks(std::int64_t utcTicks) {
    const std::time_t seconds = static_cast<std::time_t>((utcTicks - Ticks::UnixEpoch) / Ticks::PerSecond);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * Ticks::PerSecond;
}

}  // namespace

std::int64_t Ticks::FromTimePoint(std::chrono::system_clock::time_point time) {
    return UnixEpoch + std::chrono::duration_cast<Tick>(time.time_since_epoch()).count();
}

std::chrono::system_clock::time_point Ticks::ToTimePoint(std::int64_t ticks) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(Tick(ticks - UnixEpoch)));
}

std::int64_t Ticks::UtcNow() {
    return FromTimePoint(WallClock::Now());
}

std::int64_t Ticks::LocalNow() {
    return ToLocal(UtcNow());
}

std::int64_t Ticks::ToLocal(std::int64_t utcTicks) {
    return utcTicks + UtcOffsetTicks(utcTicks);
}

}  // namespace Velmo::Common
