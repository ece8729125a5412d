/*
 * Checks when the daily puzzle is offered, when it is locked and what its countdown shows. The
 * fixture runs a whole game session in memory on a clock that starts just before the new year and
 * moves with the session's frames. Some tests replace that clock with a fixed moment and call
 * DailyPuzzleData::From directly; the longest one plays a puzzle and reads the states the session
 * published. What they share is the user's stored start of the wait, where -1 means that no wait
 * is running.
 */
#include "tests/support/game/GameplaySession.h"

#include "engine/store/MemorySettingsStore.h"
#include "features/dailypuzzle/DailyPuzzleData.h"
#include "features/dailypuzzle/api/IDailyPuzzleStream.h"
#include "game/config/DailyPuzzleConfig.h"
#include "game/daily/CountdownText.h"
#include "game/flow/ViewConstants.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace GameplayTest;
using Velmo::Common::CountdownText;
using Velmo::Common::Ticks;
using Velmo::Common::LevelDesign::Level;

namespace {

// 2026-12-31 23:59:30 UTC: a day boundary and a year boundary half a minute away.
constexpr std::int64_t NewYearsEve = 639'343'583'700'000'000;
constexpr std::int64_t Minute = Ticks::PerMinute;

class DailyPuzzle : public ::testing::Test {
protected:
    // The clock adds loop time in microseconds times 10, as a tick is a tenth of a microsecond.
    // The subscription is made before the two frames are stepped, so states published in them are
    // recorded too.
    DailyPuzzle() : world(store) {
        world.services.clock.Set([this] {
            return Ticks::ToTimePoint(
                NewYearsEve + _moved +
                std::chrono::duration_cast<std::chrono::microseconds>(world.loop.GetScheduler().Now())
                        .count() *
                    10);
        });
        _states = world.Resolve<IDailyPuzzleStream>().Subscribe(
            [this](const DailyPuzzleData& data) { states.push_back(data); });
        world.loop.StepFrames(2);
    }
    // The time zone belongs to the whole process, so it is cleared here and not at the end of a
    // test, where a failed ASSERT would skip it. The subscription is dropped first because its
    // observer writes to states.
    ~DailyPuzzle() override {
        _states.Dispose();
        unsetenv("TZ");
        tzset();
    }

    // The timing is in minutes: 1440 makes a wait of one day.
    static DailyPuzzleConfig Config(int timing, int minLevel) { return {timing, minLevel, 30}; }
    // The countdown on the lock at this moment.
    std::string Countdown(const DailyPuzzleData& data) const {
        return CountdownText::Format(world.localization, "DailyPuzzle/timeLeftTimer",
                                     data.timeEnd - Ticks::UtcNow());
    }
    void Move(std::int64_t ticks) { _moved += ticks; }

    Velmo::Engine::MemorySettingsStore store;
    GameplaySession world;
    std::vector<DailyPuzzleData> states;

private:
    std::int64_t _moved = 0;
    Rx::Disposable _states;
};

// Visibility and waiting are independent: a player at progression 3 who finished a puzzle ten
// minutes ago sees no offer, yet the wait runs. The minimum is inclusive, so 10 of 10 is enough,
// and a puzzle done 1441 minutes ago has outlived the wait of 1440.
TEST_F(DailyPuzzle, TheOfferFollowsTheMinimumProgressionAndTheWaitingPeriod) {
    auto user = world.User();
    struct Case {
        int progression;
        std::int64_t doneAgo;  // -1: never done
        bool visible;
        bool waiting;
    };
    for (const Case& c :
         {Case{9, -1, false, false}, Case{10, -1, true, false}, Case{10, 10 * Minute, true, true},
          Case{3, 10 * Minute, false, true}, Case{12, 1441 * Minute, true, false}}) {
        user->Progression(c.progression);
        // All cases share one user, so a case without a finished puzzle has to clear what an
        // earlier one may have left.
        if (c.doneAgo < 0) {
            user->ResetDailyPuzzle();
        } else {
            // DailyPuzzleDone takes its moment from the clock, so the clock is put back for the
            // call and then returned to the moment the state is computed for.
            world.services.clock.Set([at = NewYearsEve - c.doneAgo] { return Ticks::ToTimePoint(at); });
            user->DailyPuzzleDone(0);
            world.services.clock.Set([] { return Ticks::ToTimePoint(NewYearsEve); });
        }
        const auto data = DailyPuzzleData::From(Config(1440, 10), *user, NewYearsEve);
        EXPECT_EQ(data.visible, c.visible) << c.progression << " " << c.doneAgo;
        EXPECT_EQ(data.waitingForNextTiming, c.waiting) << c.progression << " " << c.doneAgo;
        // From does more than compute: when it finds the wait over, it resets the user's stored
        // start to -1.
        if (c.doneAgo > 0 && !c.waiting) {
            EXPECT_EQ(user->DailyBonusTimingTicks(), -1) << "an ended wait is cleared";
        }
    }
}

// Finished with the clock set back to 1970, the puzzle's wait runs from when the clock is put right.
TEST_F(DailyPuzzle, APuzzleFinishedWithTheClockSetBackWaitsFromWhenTheClockIsRight) {
    auto user = world.User();
    user->Progression(12);
    const std::int64_t in1970 = Ticks::UnixEpoch + 86'400 * Ticks::PerSecond;
    world.services.clock.Set([in1970] { return Ticks::ToTimePoint(in1970); });
    user->DailyPuzzleDone(0);
    EXPECT_TRUE(DailyPuzzleData::From(Config(1440, 10), *user, in1970 + Minute).waitingForNextTiming);
    world.services.clock.Set([] { return Ticks::ToTimePoint(NewYearsEve); });

    // Counted from the 1970 start, the wait would have ended long ago. This call stores the
    // present moment as the new start instead, and the checks below rely on that: the end lies one
    // day after NewYearsEve, and at exactly that moment the wait is already over.
    const auto restored = DailyPuzzleData::From(Config(1440, 10), *user, NewYearsEve);
    EXPECT_TRUE(restored.waitingForNextTiming);
    EXPECT_EQ(restored.timeEnd, NewYearsEve + 1440 * Minute);
    EXPECT_EQ(user->DailyBonusTimingTicks(), NewYearsEve) << "the wait's start is kept";
    EXPECT_FALSE(
        DailyPuzzleData::From(Config(1440, 10), *user, NewYearsEve + 1440 * Minute).waitingForNextTiming);
}

TEST_F(DailyPuzzle, ACompletedDailyPuzzleLocksTheNextOneAndCountsDownAcrossTheDayBoundaryInUtc) {
    // A minimum progression of 0 lets the new player of this session have the puzzle.
    world.remoteConfig.Publish([] {
        auto config = DefaultRemoteConfig();
        config.dailyPuzzleConfig = {1440, 0, 30};
        return config;
    }());
    world.loop.Advance(std::chrono::seconds(1));
    ASSERT_FALSE(states.empty());
    EXPECT_FALSE(states.back().waitingForNextTiming);
    world.dailyPuzzleId.Publish(0);
    world.dailyPuzzleButton->Click();
    ASSERT_EQ(world.Level()->LatticeType(), Level::LatticeType::daily_puzzle);
    world.views.Go(ViewConstants::Gameboard);
    world.loop.StepFrames(2);
    world.DragSolution();
    ASSERT_TRUE(world.RunUntilCompleted(1));
    const std::int64_t doneAt = world.User()->DailyBonusTimingTicks();
    EXPECT_GT(doneAt, NewYearsEve);
    EXPECT_EQ(world.User()->DailyBonusLevelId(), 1);
    world.loop.Advance(std::chrono::seconds(1));
    ASSERT_TRUE(states.back().waitingForNextTiming);
    EXPECT_EQ(states.back().levelId, 1);
    EXPECT_EQ(states.back().timeEnd, doneAt + 1440 * Minute);

    // Past midnight UTC, and in a time zone fourteen hours ahead: still the same wait.
    world.loop.Advance(std::chrono::seconds(40));
    setenv("TZ", "Pacific/Kiritimati", 1);
    tzset();
    world.loop.Advance(std::chrono::seconds(1));
    EXPECT_TRUE(states.back().waitingForNextTiming);
    // About 42 seconds of frames have passed since the puzzle was done, so the countdown stands
    // near 23:59:18. The exact number of frames may vary, hence the two bounds and a text
    // comparison that stops after the hours.
    const std::int64_t left = states.back().timeEnd - Ticks::UtcNow();
    EXPECT_GT(left, 1438 * Minute);
    EXPECT_LT(left, 1440 * Minute);
    EXPECT_EQ(Countdown(states.back()).substr(0, 17), "Next puzzle in 23");

    // The clock set back lengthens the wait; set forward past its end, the next puzzle is offered.
    Move(-2 * Ticks::PerDay);
    world.loop.Advance(std::chrono::seconds(1));
    EXPECT_TRUE(states.back().waitingForNextTiming);
    // Together with the two days back this leaves the clock one day ahead. The seconds played
    // since the puzzle was done carry it past the end of the wait.
    Move(3 * Ticks::PerDay);
    world.loop.Advance(std::chrono::seconds(1));
    EXPECT_FALSE(states.back().waitingForNextTiming);
    EXPECT_EQ(world.User()->DailyBonusTimingTicks(), -1);
    EXPECT_EQ(world.User()->DailyBonusLevelId(), 1) << "the next daily puzzle is on offer";
}

TEST_F(DailyPuzzle, OnlyChangesArePublishedAndAChangeOfTheIdentifierAloneIsNot) {
    const std::size_t before = states.size();
    world.loop.Advance(std::chrono::seconds(5));
    EXPECT_EQ(states.size(), before) << "nothing changed in five checks";
    // The two differ in their last value alone and still compare equal, so such a change is not
    // published as a new state.
    DailyPuzzleData a{0, false, true, 1};
    DailyPuzzleData b{0, false, true, 2};
    EXPECT_EQ(a, b);
    b.waitingForNextTiming = true;
    EXPECT_FALSE(a == b);
}

// Days are dropped and not turned into hours, so 25 hours read 01:00:00. A negative remainder
// shows as zero, which covers a frame that comes after the end of the wait.
TEST(DailyCountdown, ShowsTheHoursOfTheDayAndNeverCountsBelowZero) {
    Velmo::Engine::Localization localization{AssetsDir() / "i18n"};
    const auto text = [&localization](std::int64_t ticks) {
        return CountdownText::Format(localization, "DailyPuzzle/timeLeftTimer", ticks);
    };
    EXPECT_EQ(text(0), "Next puzzle in 00:00:00");
    EXPECT_EQ(text(-5 * Minute), "Next puzzle in 00:00:00");
    EXPECT_EQ(text(61 * Minute + 5 * Ticks::PerSecond), "Next puzzle in 01:01:05");
    EXPECT_EQ(text(25 * 60 * Minute), "Next puzzle in 01:00:00");
}

}  // namespace
