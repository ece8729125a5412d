/*
 * Checks that a local date and time given as text becomes the start of the game's clock, which
 * then runs on with the frame loop's virtual time. The fixture pins the time zone around each
 * test, because both parsing a local time and reading it back depend on it.
 */
#include "app/runtime/GameClock.h"
#include "engine/loop/FrameLoop.h"
#include "game/user/Ticks.h"
#include "game/user/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using Velmo::Common::Ticks;

class GameClockFlag : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "Europe/Paris", 1);
        // Changing TZ is not enough: tzset makes the C library take the new zone.
        tzset();
    }
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(GameClockFlag, ALocalTimeStartsTheClockThereAndVirtualTimeRunsItOn) {
    std::string error;
    const auto start = GameClock::ParseLocal("2027-01-01T09:00", error);
    ASSERT_TRUE(start) << error;
    Velmo::Engine::FrameLoop loop;
    Velmo::Common::WallClock clock;
    GameClock::StartAt(*start, clock, loop, true);
    // 09:00 in Paris in winter is 08:00 UTC.
    EXPECT_EQ(Ticks::UtcNow(), 639'343'584'000'000'000 + 8 * 60 * Ticks::PerMinute);
    EXPECT_EQ(Ticks::LocalNow(), 639'343'584'000'000'000 + 9 * 60 * Ticks::PerMinute);
    loop.Advance(std::chrono::seconds(90), std::chrono::seconds(1));
    EXPECT_EQ(Ticks::LocalNow(), 639'343'584'000'000'000 + 9 * 60 * Ticks::PerMinute + 90 * Ticks::PerSecond);
}

TEST_F(GameClockFlag, SecondsAreOptional) {
    std::string error;
    const auto withSeconds = GameClock::ParseLocal("2027-07-01T23:59:59", error);
    const auto withoutSeconds = GameClock::ParseLocal("2027-07-01T23:59", error);
    ASSERT_TRUE(withSeconds && withoutSeconds) << error;
    // 23:59:59 less 23:59 leaves 59 s, so missing seconds count as zero.
    EXPECT_EQ(*withSeconds - *withoutSeconds, std::chrono::seconds(59));
}

TEST_F(GameClockFlag, AnythingButALocalDateAndTimeIsRefusedWithTheReason) {
    for (const char* text :
         {"", "tomorrow", "2027-01-01", "2027-01-01 09:00", "2027-01-01T09:00Z", "2027-01-01T9",
          "2027-02-30T09:00", "2027-13-01T09:00", "2027-01-01T24:00", "2027-01-01T09:60", "1969-12-31T23:00",
          "10000-01-01T00:00", "2027-01-01T09:00:00junk"}) {
        std::string error;
        EXPECT_FALSE(GameClock::ParseLocal(text, error)) << text;
        // rfind with position 0 can match only at the start, so 0 means the reason begins with
        // "wants ".
        EXPECT_EQ(error.rfind("wants ", 0), 0U) << text << ": " << error;
    }
}

}  // namespace
