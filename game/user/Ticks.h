// Persisted date-times: counts of 100 ns ticks since 0001-01-01 00:00:00 of the stated clock (UTC
// or local time). The wall clock can be replaced, so that tests of daily features choose "now".
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace Velmo::Common {

struct Ticks {
    using Clock = std::function<std::chrono::system_clock::time_point()>;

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

    // An empty clock brings back the system clock.
    static void SetClock(Clock clock);
};

}  // namespace Velmo::Common
