/*
 * Checks the timers, frame sources and delay operators against a FrameLoop stepped by hand, so
 * time is simulated and moves only as the test says. Sources given no scheduler run on the loop
 * the test has created, which is why it is built before anything subscribes. A typical test
 * subscribes a Recorder, steps to just before the due moment, expects nothing, then steps past it.
 * Several tests also ask the scheduler whether work is left, because a cancelled source must take
 * its task away and not just stay silent.
 */
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace Velmo::Common::Rx;
using namespace Velmo::Common::Rx::Testing;
using namespace std::chrono_literals;
using Velmo::Engine::Duration;
using Velmo::Engine::FrameLoop;

namespace {
using Ints = std::vector<int>;
using Ticks = std::vector<std::int64_t>;
}  // namespace

// Timers fire on frame boundaries: frames end at 20, 40 and 60 ms, so the 50 ms timer ticks in the
// third frame.
TEST(Timer, TicksOnceInTheFirstFrameAtOrAfterItsTimeThenCompletes) {
    FrameLoop loop;
    Recorder<std::int64_t> seen;
    Timer(50ms).Subscribe(seen.AsObserver());
    loop.Step(20ms);
    loop.Step(20ms);
    EXPECT_TRUE(seen.Values().empty());
    loop.Step(20ms);
    EXPECT_EQ(seen.Values(), (Ticks{0}));
    EXPECT_TRUE(seen.Completed());
}

TEST(Timer, DisposedBeforeItsTimeNeverTicksAndLeavesNoTaskBehind) {
    FrameLoop loop;
    Recorder<std::int64_t> seen;
    auto subscription = Timer(50ms).Subscribe(seen.AsObserver());
    loop.Step(20ms);
    subscription.Dispose();
    // No due time is left, so disposal removed the timer from the scheduler instead of letting it
    // fire unheard.
    EXPECT_FALSE(loop.GetScheduler().NextTimerDue().has_value());
    loop.Advance(100ms);
    EXPECT_TRUE(seen.Values().empty());
}

TEST(Interval, TicksOnItsPeriodWithoutDrifting) {
    FrameLoop loop;
    std::vector<Duration> times;
    Interval(1s).Subscribe([&](std::int64_t) { times.push_back(loop.GetScheduler().Now()); });
    loop.Advance(10s);
    // Stops the test on a wrong count; the loop below would accept a list that is too short.
    ASSERT_EQ(times.size(), 10u);
    for (std::size_t k = 0; k < times.size(); ++k) {
        const Duration due = std::chrono::seconds(k + 1);
        // Tick k is due k + 1 seconds after the start and may be late by less than one frame. If
        // each tick were timed from the frame that ran the one before, the lateness would add up
        // over the ten ticks.
        EXPECT_GE(times[k], due);
        EXPECT_LT(times[k], due + FrameLoop::DefaultFrame);
    }
}

TEST(Timer, WithAPeriodTicksFirstAfterItsDelayThenOnThePeriod) {
    FrameLoop loop;
    Recorder<std::int64_t> seen;
    Timer(100ms, 1s).Subscribe(seen.AsObserver());
    // Ten frames of 10 ms land exactly on the first due time. The next 2 s reach 2100 ms and so
    // take in the ticks at 1100 and 2100 ms.
    loop.Advance(100ms, 10ms);
    EXPECT_EQ(seen.Values(), (Ticks{0}));
    loop.Advance(2s, 10ms);
    EXPECT_EQ(seen.Values(), (Ticks{0, 1, 2}));
}

TEST(Timer, RunsOnAnExplicitSchedulerWhenGivenOne) {
    FrameLoop loop;
    Velmo::Engine::Scheduler other;
    Recorder<std::int64_t> seen;
    Timer(10ms, &other).Subscribe(seen.AsObserver());
    // The loop's time must not reach a timer bound to another scheduler; only that scheduler's own
    // BeginFrame does.
    loop.Advance(100ms);
    EXPECT_TRUE(seen.Values().empty());
    other.BeginFrame(10ms);
    EXPECT_EQ(seen.Values(), (Ticks{0}));
}

TEST(TimerFrame, TicksAtTheStartOfTheNthFrameAfterSubscription) {
    FrameLoop loop;
    Recorder<std::int64_t> seen;
    TimerFrame(3).Subscribe(seen.AsObserver());
    // The subscription itself does not count as a frame: frames one and two stay silent and the
    // third ticks.
    loop.StepFrames(2);
    EXPECT_TRUE(seen.Values().empty());
    loop.Step();
    EXPECT_EQ(seen.Values(), (Ticks{0}));
    EXPECT_TRUE(seen.Completed());
}

TEST(NextFrame, EmitsOneUnitAtTheNextFrameUnlessDisposed) {
    FrameLoop loop;
    Recorder<Unit> seen;
    Recorder<Unit> cancelled;
    NextFrame().Subscribe(seen.AsObserver());
    // Disposed before any frame has run, so the unit never comes.
    NextFrame().Subscribe(cancelled.AsObserver()).Dispose();
    EXPECT_TRUE(seen.Values().empty());
    loop.Step();
    EXPECT_EQ(seen.Values().size(), 1u);
    EXPECT_TRUE(seen.Completed());
    EXPECT_TRUE(cancelled.Values().empty());
    // Holds for both subscriptions: the one that fired and the one that was cancelled leave no
    // frame task.
    EXPECT_FALSE(loop.GetScheduler().HasFrameTasks());
}

TEST(EveryFrame, EmitsAUnitEachFrameUntilDisposedWithoutCompleting) {
    FrameLoop loop;
    Recorder<Unit> seen;
    Disposable subscription = EveryFrame().Subscribe(seen.AsObserver());
    // The first unit comes with the next frame, not on subscription.
    EXPECT_TRUE(seen.Values().empty());
    loop.StepFrames(3);
    EXPECT_EQ(seen.Values().size(), 3u);
    EXPECT_FALSE(seen.Completed());
    subscription.Dispose();
    loop.StepFrames(2);
    EXPECT_EQ(seen.Values().size(), 3u);
    EXPECT_FALSE(loop.GetScheduler().HasFrameTasks());
}

// Each item keeps its own due time. Value 1 arrives at 0 ms and is due at 300; value 2 and the
// completion arrive at 100 ms and are due at 400. The steps stop at 290, 300 and 400 ms.
TEST(Delay, HoldsEachValueAndTheCompletionForItsDelayInOrder) {
    FrameLoop loop;
    Subject<int> source;
    Recorder<int> seen;
    (source | Delay(300ms)).Subscribe(seen.AsObserver());
    source.OnNext(1);
    loop.Advance(100ms, 10ms);
    source.OnNext(2);
    source.OnCompleted();
    loop.Advance(190ms, 10ms);
    EXPECT_TRUE(seen.Values().empty());
    loop.Step(10ms);
    EXPECT_EQ(seen.Values(), (Ints{1}));
    loop.Advance(100ms, 10ms);
    EXPECT_EQ(seen.Values(), (Ints{1, 2}));
    EXPECT_TRUE(seen.Completed());
}

// An error does not wait behind held values: it overtakes 1, which is dropped together with its
// timer.
TEST(Delay, LetsAnErrorThroughAtOnceAndDropsWhatItHeld) {
    FrameLoop loop;
    Subject<int> source;
    Recorder<int> seen;
    (source | Delay(300ms)).Subscribe(seen.AsObserver());
    source.OnNext(1);
    source.OnError(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_EQ(seen.ErrorMessage(), "lost");
    loop.Advance(1s);
    EXPECT_TRUE(seen.Values().empty());
    EXPECT_FALSE(loop.GetScheduler().NextTimerDue().has_value());
}

TEST(DelayFrame, HoldsEachValueForItsFramesAndDropsThemWhenDisposed) {
    FrameLoop loop;
    Subject<int> source;
    Recorder<int> oneFrame;
    Recorder<int> twoFrames;
    (source | DelayFrame(1)).Subscribe(oneFrame.AsObserver());
    auto held = (source | DelayFrame(2)).Subscribe(twoFrames.AsObserver());
    source.OnNext(1);
    EXPECT_TRUE(oneFrame.Values().empty());
    loop.Step();
    EXPECT_EQ(oneFrame.Values(), (Ints{1}));
    EXPECT_TRUE(twoFrames.Values().empty());
    loop.Step();
    EXPECT_EQ(twoFrames.Values(), (Ints{1}));
    source.OnNext(2);
    // Disposed while 2 is still held. Three more frames are enough for it to come out if it had
    // been kept, while oneFrame still gets its own copy.
    held.Dispose();
    loop.StepFrames(3);
    EXPECT_EQ(twoFrames.Values(), (Ints{1}));
    EXPECT_EQ(oneFrame.Values(), (Ints{1, 2}));
    // The oneFrame subscription is still live here, so the operator keeps a frame task only while
    // it holds values.
    EXPECT_FALSE(loop.GetScheduler().HasFrameTasks());
}

// Needs no FrameLoop, because zero frames means delivery within the OnNext call.
TEST(DelayFrame, OfZeroPassesValuesStraightThrough) {
    Subject<int> source;
    Recorder<int> seen;
    (source | DelayFrame(0)).Subscribe(seen.AsObserver());
    source.OnNext(1);
    EXPECT_EQ(seen.Values(), (Ints{1}));
}

TEST(DelayFrame, KeepsOrderWhenASubscriberPushesMoreWhileValuesAreReleased) {
    FrameLoop loop;
    Subject<int> source;
    Ints seen;
    (source | DelayFrame(1)).Subscribe([&](int v) {
        seen.push_back(v);
        // Values pushed during a release wait for the next frame and cannot overtake those still
        // being released. Frame one gives 1 and 2 and queues 11 and 12; frame two gives those, and
        // as neither is below 3 the pushing stops.
        if (v < 3) source.OnNext(v + 10);
    });
    source.OnNext(1);
    source.OnNext(2);
    loop.StepFrames(3);
    EXPECT_EQ(seen, (Ints{1, 2, 11, 12}));
}
