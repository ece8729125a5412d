// Persisted date-times: counts of 100 ns ticks since 0001-01-01 00:00:00 of the stated clock (UTC
// or local time). "Now" is the WallClock's of this thread.
#pragma once

#include <chrono>
#include <cstdint>

namespace Velmo::Common {

struct Ticks {
    static constexpr std::int64_t PerSecond = 10'000'000;
    static constexpr std::int64_t PerMinute = 60 * PerSecond;
    static constexpr std::int64_t PerDay = 24 * 60 * PerMinute;
    // 1970-01-01 00:00:00, the system clock's epoch.
    static constexpr std::int64_t UnixEpoch = 621'355'968'000'000'000;

    static std::int64_t FromTimePoint(std::chrono::system_clock::time_point time);
    static std::chrono::system_clock::time_point ToTimePoint(std::int64_t ticks);

    static std::int64_t UtcNow();
    // UTC ticks shifted by the time zone's offset at that moment.
    static std::int64_t LocalNow();
    static std::int64_t ToLocal(std::int64_t utcTicks);
};

}  // namespace Velmo::Common
