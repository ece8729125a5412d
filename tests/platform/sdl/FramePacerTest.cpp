/*
 * Checks when the pacer calls a frame due and how long it lets the loop sleep. Time points are
 * passed in as plain values, so no test sleeps or depends on a real clock.
 */
#include "platform/sdl/FramePacer.h"

#include <gtest/gtest.h>

using namespace Velmo::Sdl;
using namespace std::chrono_literals;

namespace {
const FramePacer::Clock::time_point Start{1000s};
// The first field asks for frames continuously, the second is the engine time left until the next
// timer, if there is one.
const FramePacer::Demand Idle{false, std::nullopt};
const FramePacer::Demand Animating{true, std::nullopt};
FramePacer::Demand TimerIn(FramePacer::Duration engineTime) {
    return {false, engineTime};
}
}  // namespace

TEST(FramePacer, TheFirstFrameIsDueAtOnce) {
    const FramePacer pacer(Start);
    EXPECT_TRUE(pacer.FrameDue(Start, Animating));
    EXPECT_EQ(pacer.WaitMilliseconds(Start, Animating), 0);
}

TEST(FramePacer, IdleWithoutTimersSleepsUntilInput) {
    FramePacer pacer(Start);
    pacer.Stepped(Start);
    EXPECT_FALSE(pacer.FrameDue(Start + 1h, Idle));
    EXPECT_EQ(pacer.WaitMilliseconds(Start + 1h, Idle), -1);
}

TEST(FramePacer, AnimationRunsAtTheFrameRate) {
    FramePacer pacer(Start, 60);
    pacer.Stepped(Start);
    EXPECT_FALSE(pacer.FrameDue(Start + 5ms, Animating));
    EXPECT_EQ(pacer.WaitMilliseconds(Start + 5ms, Animating), 12) << "16.666 ms less 5, rounded up";
    EXPECT_TRUE(pacer.FrameDue(Start + 16667us, Animating));
    // The new rate applies to the interval already running: 20 frames a second make it 50 ms from
    // the same step.
    pacer.SetFrameRate(20);
    EXPECT_FALSE(pacer.FrameDue(Start + 40ms, Animating));
    EXPECT_TRUE(pacer.FrameDue(Start + 50ms, Animating));
}

TEST(FramePacer, IdleSleepsUntilTheNextTimerFallsDue) {
    FramePacer pacer(Start);
    pacer.Stepped(Start);
    EXPECT_EQ(pacer.WaitMilliseconds(Start, TimerIn(1500ms)), 1500);
    // The remaining time counts from the last step, so 1500 ms less the 1000 already slept leaves
    // 500.
    EXPECT_EQ(pacer.WaitMilliseconds(Start + 1s, TimerIn(1500ms)), 500)
        << "engine time stands still meanwhile";
    EXPECT_FALSE(pacer.FrameDue(Start + 1499ms, TimerIn(1500ms)));
    EXPECT_TRUE(pacer.FrameDue(Start + 1500ms, TimerIn(1500ms)));
}

TEST(FramePacer, WaitsAreRoundedUpSoTheLoopNeverWakesEarly) {
    FramePacer pacer(Start);
    pacer.Stepped(Start);
    EXPECT_EQ(pacer.WaitMilliseconds(Start, TimerIn(1200us)), 2);
    EXPECT_EQ(pacer.WaitMilliseconds(Start + 2ms, TimerIn(1200us)), 0) << "overdue";
}

TEST(FramePacer, TheEarlierOfFrameAndTimerWins) {
    FramePacer pacer(Start, 60);
    pacer.Stepped(Start);
    EXPECT_EQ(pacer.WaitMilliseconds(Start, {true, 3ms}), 3);
    // The frame falls due after 16.666 ms, well before the timer, and rounds up to 17.
    EXPECT_EQ(pacer.WaitMilliseconds(Start, {true, 1s}), 17);
}

TEST(FramePacer, FarTimersWaitADayAtMost) {
    FramePacer pacer(Start);
    pacer.Stepped(Start);
    // 400 days are 34,560,000,000 ms, more than a 32-bit int holds; the cap gives 86,400,000.
    EXPECT_EQ(pacer.WaitMilliseconds(Start, TimerIn(std::chrono::hours(24 * 400))), 24 * 3600 * 1000);
}

TEST(FramePacer, EachFrameCoversTheTimeSinceThePreviousOne) {
    FramePacer pacer(Start);
    EXPECT_EQ(pacer.Stepped(Start), 16666us) << "the first frame covers one frame";
    EXPECT_EQ(pacer.Stepped(Start + 30ms), 30ms);
    // Measured from the step at 30 ms, not from Start.
    EXPECT_EQ(pacer.Stepped(Start + 2s), 1970ms) << "after an idle wait";
}
