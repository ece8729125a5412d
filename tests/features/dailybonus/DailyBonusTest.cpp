/*
 * Checks when a daily bonus is offered, what it pays and what is stored about the claim. A test
 * starts a DailyBonusSession on the fixture's in-memory store, moves time, the clock, the time
 * zone or the configuration, and presents the popup if one is queued. It then reads the payments,
 * the ledger, the time left or the stored keys. The store outlives the sessions made on it, so a
 * second session acts as a restart, and a value written before the first one acts as left over
 * from an earlier run.
 */
#include "core/storage/PlayerPrefsStream.h"
#include "engine/store/MemorySettingsStore.h"
#include "game/storage/PersistedKeys.h"
#include "tests/features/dailybonus/DailyBonusSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using namespace DailyBonusTest;
using std::chrono::hours;
using std::chrono::minutes;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;

constexpr std::int64_t Day = Ticks::PerDay;

class DailyBonus : public ::testing::Test {
protected:
    // The zone is set before the test body creates its session, so the start time, given in UTC,
    // is also the local time that gets stored.
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // Also undoes the change to Tokyo time made by one of the tests, which would otherwise shift
    // local time in the tests that run after it.
    void TearDown() override {
        unsetenv("TZ");
        tzset();
    }

    // Claims every bonus presented from now on for `count` intervals of `config`.
    static void ClaimEach(DailyBonusSession& world, int count, int timingInMinutes) {
        for (int i = 0; i < count; ++i) {
            world.Pass(minutes(timingInMinutes));
            // A failed assertion leaves this helper but not the test that called it, which goes on
            // with fewer claims.
            ASSERT_TRUE(world.PresentQueued()) << "claim " << i;
        }
    }

    Velmo::Engine::MemorySettingsStore store;
};

TEST_F(DailyBonus, TheFirstBonusComesOneIntervalAfterTheFirstStartAndPaysTheFirstAmount) {
    DailyBonusSession world(store, Config(60, {10, 20, 30}));
    // The store was empty, so this value was written while the session started, before any frame
    // ran.
    EXPECT_EQ(PlayerPrefsStream::GetInstance().GetLongValue(PersistedKeys::DailyBonusTime, 0),
              Ticks::ToLocal(StartTicks))
        << "the first start is stored as the last claim";
    world.Pass(minutes(59));
    EXPECT_FALSE(world.Available());
    EXPECT_TRUE(world.queue.waiting.empty());
    world.Pass(minutes(1));
    ASSERT_TRUE(world.Available());
    ASSERT_TRUE(world.PresentQueued());
    ASSERT_EQ(world.paid.size(), 1U);
    EXPECT_EQ(world.paid[0].bonusAmount, 10);
    EXPECT_EQ(world.paid[0].OldUserAmount(), DailyBonusSession::StartingCredits);
    EXPECT_EQ(world.User()->Credits(), DailyBonusSession::StartingCredits + 10);
    EXPECT_FALSE(world.Available());
}

TEST_F(DailyBonus, ClaimsWalkTheCycleAndStartItAgainAfterTheLastStep) {
    DailyBonusSession world(store, Config(60, {10, 20, 30}));
    ClaimEach(world, 5, 60);
    std::vector<int> amounts;
    for (const auto& paid : world.paid) amounts.push_back(paid.bonusAmount);
    EXPECT_EQ(amounts, (std::vector<int>{10, 20, 30, 10, 20}));
    EXPECT_EQ(world.ledger, amounts) << "every payment on the ledger, once";
    // The stored value is the index of the step last paid, counted from zero. Five claims take
    // steps 0, 1, 2, 0 and 1.
    EXPECT_EQ(PlayerPrefsStream::GetInstance().GetIntValue(PersistedKeys::DailyBonusLast, -1), 1);
}

TEST_F(DailyBonus, APresentedPopupPaysOnceAndAnotherPresentationWithoutABonusPaysNothing) {
    DailyBonusSession world(store, Config(60, {10, 20}));
    world.Pass(minutes(60));
    ASSERT_TRUE(world.PresentQueued());
    // With the one bonus already paid, both ways to a second payment are tried: the popup is shown
    // again, and the claim is made directly.
    world.presenting.Show(world.popup);
    world.obtained.Obtained(Ticks::LocalNow());
    world.loop.Step();
    EXPECT_EQ(world.ledger, std::vector<int>{10});
}

TEST_F(DailyBonus, PayingCommitsTheClaimWithTheBalanceInOneSave) {
    DailyBonusSession world(store, Config(60, {10}));
    world.Pass(minutes(60));
    const int savesBefore = store.SaveCount();
    // Read before the popup is presented and its frame runs, because the stored claim time must
    // match this very tick.
    const std::int64_t claimedAt = Ticks::LocalNow();
    ASSERT_TRUE(world.PresentQueued());
    EXPECT_EQ(store.SaveCount() - savesBefore, 1) << "a crash between two commits would pay the bonus again";
    // Drops whatever was not part of a save, so the checks below see just what a restart after a
    // crash would find.
    store.RevertToSaved();
    EXPECT_EQ(store.GetInt(PersistedKeys::DailyBonusLast, -1), 0);
    EXPECT_EQ(store.GetString(PersistedKeys::DailyBonusTime), std::to_string(claimedAt));
}

TEST_F(DailyBonus, AClockMovedBackNeitherPaysAgainNorCountsBelowZero) {
    DailyBonusSession world(store, Config(24 * 60, {10, 20}));
    world.Pass(hours(24));
    ASSERT_TRUE(world.PresentQueued());
    // The moves add up: the clock ends four days and one minute behind. At each stop the time left
    // must still be above zero and no bonus on offer.
    for (const std::int64_t back : {-Ticks::PerMinute, -Day, -3 * Day}) {
        world.MoveClockWhilePaused(back);
        ASSERT_TRUE(world.state);
        EXPECT_GT(world.state->timeleft.count(), 0) << back;
        EXPECT_FALSE(world.Available()) << back;
    }
    // The next bonus is 24 hours plus the four days and one minute away, about 120 hours, so 48
    // hours are not enough.
    world.Pass(hours(48));
    EXPECT_FALSE(world.PresentQueued()) << "the wait is longer by the time the clock went back";
    EXPECT_EQ(world.ledger, std::vector<int>{10});
}

TEST_F(DailyBonus, AClockMovedForwardByDaysOffersOneBonusAtOnceAndTheNextAFullIntervalLater) {
    DailyBonusSession world(store, Config(24 * 60, {10, 20, 30}));
    world.Pass(hours(24));
    ASSERT_TRUE(world.PresentQueued());
    world.MoveClockWhilePaused(5 * Day);
    // The bonus is four days overdue by now, yet the time left stops at zero and does not turn
    // negative.
    EXPECT_EQ(world.state->timeleft.count(), 0);
    ASSERT_TRUE(world.PresentQueued());
    EXPECT_FALSE(world.PresentQueued()) << "days missed are not paid one by one";
    EXPECT_EQ(world.ledger, (std::vector<int>{10, 20}));
    world.Pass(hours(23));
    EXPECT_FALSE(world.Available()) << "the interval runs from the late claim";
    world.Pass(hours(1));
    EXPECT_TRUE(world.PresentQueued());
}

TEST_F(DailyBonus, ARestartInTheMiddleOfTheCountdownKeepsItsEnd) {
    {
        // The inner block ends this session before the next one starts on the same store, as a
        // restart would.
        DailyBonusSession world(store, Config(24 * 60, {10, 20}));
        world.Pass(hours(24));
        ASSERT_TRUE(world.PresentQueued());
    }
    // Ten hours after that claim.
    DailyBonusSession later(store, Config(24 * 60, {10, 20}), StartTicks + Day + 10 * Ticks::PerDay / 24);
    ASSERT_TRUE(later.state);
    // The claim came 24 hours after the start, so the next bonus is due at 48. The second session
    // starts at 34, which leaves 14. The cast drops part hours, so even slightly less than 14
    // hours would fail.
    EXPECT_EQ(std::chrono::duration_cast<hours>(later.state->timeleft).count(), 14);
    EXPECT_EQ(later.state->lastWonBonus, 0);
    later.Pass(hours(14));
    ASSERT_TRUE(later.PresentQueued());
    EXPECT_EQ(later.ledger, std::vector<int>{20}) << "the cycle goes on from the stored step";
}

TEST_F(DailyBonus, ATimeZoneChangeMovesTheDueTimeWithTheLocalClock) {
    DailyBonusSession world(store, Config(24 * 60, {10}));
    world.Pass(hours(20));
    EXPECT_FALSE(world.Available());
    setenv("TZ", "Asia/Tokyo", 1);  // nine hours ahead of UTC
    tzset();
    // A move of zero leaves the clock alone. The game just loses and regains focus and runs a
    // frame, and by then the 20 hours passed plus the nine of the new zone exceed the interval of
    // 24.
    world.MoveClockWhilePaused(0);
    EXPECT_TRUE(world.Available()) << "local time is now 29 hours past the first start";
}

TEST_F(DailyBonus, AStepPayingNothingIsNeverOfferedAndBlocksTheCycle) {
    DailyBonusSession world(store, Config(60, {10, 0, 30}));
    ClaimEach(world, 1, 60);
    // Three whole intervals pass, so it is the amount of zero and not the time that holds the
    // bonus back. The stored step stays at 0, which shows that the empty step is not skipped.
    world.Pass(minutes(180));
    EXPECT_FALSE(world.Available());
    EXPECT_EQ(PlayerPrefsStream::GetInstance().GetIntValue(PersistedKeys::DailyBonusLast, -1), 0);
    // The wait is long over, so the bonus can be presented as soon as the step has an amount, with
    // no more time passed.
    world.PublishConfig(Config(60, {10, 5, 30}));
    EXPECT_TRUE(world.PresentQueued());
    EXPECT_EQ(world.ledger, (std::vector<int>{10, 5}));
}

TEST_F(DailyBonus, ACycleThatShrankBelowTheStoredStepStartsAgainAtTheFirst) {
    DailyBonusSession world(store, Config(60, {10, 20, 30}));
    ClaimEach(world, 2, 60);
    // Two claims leave step 1 stored, so step 2 would be next. The new cycle has just steps 0 and
    // 1, so the first amount, 7, is paid.
    world.PublishConfig(Config(60, {7, 8}));
    world.Pass(minutes(60));
    ASSERT_TRUE(world.PresentQueued());
    EXPECT_EQ(world.ledger.back(), 7);
}

TEST_F(DailyBonus, AnUnreadableClaimTimeRestartsTheIntervalFromNow) {
    store.SetString(PersistedKeys::DailyBonusTime, "not a time");
    DailyBonusSession world(store, Config(60, {10}));
    // The bad text is replaced during the session's start, and the 59 minutes below then count
    // from that moment.
    EXPECT_EQ(store.GetString(PersistedKeys::DailyBonusTime), std::to_string(Ticks::ToLocal(StartTicks)));
    world.Pass(minutes(59));
    EXPECT_FALSE(world.Available());
}

TEST_F(DailyBonus, AClaimWhileNothingIsOfferedIsIgnored) {
    DailyBonusSession world(store, Config(60, {10}));
    // The interval has only just begun, so this direct claim meets no offer and must leave both
    // the ledger and the balance as they were.
    world.obtained.Obtained(Ticks::LocalNow());
    world.loop.Step();
    EXPECT_TRUE(world.ledger.empty());
    EXPECT_EQ(world.User()->Credits(), DailyBonusSession::StartingCredits);
}

}  // namespace
