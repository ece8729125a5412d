/*
 * Checks the tick arithmetic against calendar dates, the replaceable clock behind UtcNow() and the
 * local time shift. The last test changes the process's time zone, so it has to put it back for
 * the tests that run after it.
 */
#include "game/user/Ticks.h"
#include "game/user/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

using Velmo::Common::Ticks;
using namespace std::chrono;

namespace {

TEST(Ticks, CountHundredNanosecondsFromTheFirstDayOfYearOne) {
    EXPECT_EQ(Ticks::FromTimePoint(system_clock::time_point{}), Ticks::UnixEpoch);
    const auto millennium = sys_days{year{2000} / January / 1};
    EXPECT_EQ(Ticks::FromTimePoint(millennium), 630'822'816'000'000'000);
    const auto later = sys_days{year{2024} / March / 1} + hours{13} + microseconds{5};
    EXPECT_EQ(Ticks::ToTimePoint(Ticks::FromTimePoint(later)), later);
    // 2024 is a leap year, so 29 February to 1 March is one day; the 5 microseconds are 50 ticks
    // of 100 ns.
    EXPECT_EQ(Ticks::FromTimePoint(later) - Ticks::FromTimePoint(sys_days{year{2024} / February / 29}),
              Ticks::PerDay + 13 * 60 * Ticks::PerMinute + 50);
}

TEST(Ticks, NowFollowsTheClockGiven) {
    const auto moment = sys_days{year{2031} / July / 4} + hours{6};
    {
        const Velmo::Common::WallClock clock{[moment] { return moment; }};
        EXPECT_EQ(Ticks::UtcNow(), Ticks::FromTimePoint(moment));
    }
    EXPECT_NE(Ticks::UtcNow(), Ticks::FromTimePoint(moment)) << "the system's clock once that one is gone";
}

TEST(Ticks, LocalTimeIsUtcShiftedByTheZoneOffsetOfThatMoment) {
    const char* saved = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string previous = saved ? saved : "";
    // POSIX offsets count westwards, so CET-1 is UTC+1; summer time adds an hour, giving 60 and
    // 120 minutes below.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const auto winter = Ticks::FromTimePoint(sys_days{year{2025} / January / 15});
    const auto summer = Ticks::FromTimePoint(sys_days{year{2025} / July / 15});
    EXPECT_EQ(Ticks::ToLocal(winter) - winter, 60 * Ticks::PerMinute);
    EXPECT_EQ(Ticks::ToLocal(summer) - summer, 120 * Ticks::PerMinute);
    if (saved) {
        setenv("TZ", previous.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
