/*
 * Checks the frame loop and its scheduler in simulated time: each step is told how much time
 * passes, so nothing sleeps. A frame drains the inbox, then runs due timers, then the systems.
 * Work queued from inside a frame waits for the next one, while cancelling or removing takes
 * effect at once.
 */
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmo::Engine;
using namespace std::chrono_literals;

TEST(Scheduler, TimerRunsInTheFirstFrameAtOrAfterItsTime) {
    FrameLoop loop;
    int runs = 0;
    loop.GetScheduler().After(50ms, [&] { ++runs; });
    loop.Step(20ms);
    loop.Step(20ms);
    EXPECT_EQ(runs, 0);
    // The clock stood at 40 ms after two steps and reaches 60 ms here, the first frame at or past
    // 50 ms.
    loop.Step(20ms);
    EXPECT_EQ(runs, 1);
    loop.Step(20ms);
    EXPECT_EQ(runs, 1);
}

TEST(Scheduler, TimersRunInDueOrderAndCancelledOnesNever) {
    FrameLoop loop;
    std::vector<int> order;
    auto& s = loop.GetScheduler();
    s.After(30ms, [&] { order.push_back(3); });
    const auto cancelled = s.After(20ms, [&] { order.push_back(2); });
    s.After(10ms, [&] { order.push_back(1); });
    s.Cancel(cancelled);
    // One long step makes all the timers due together, so the order must come from their times and
    // not from the order they were added in.
    loop.Step(100ms);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(Scheduler, TaskQueuedDuringAFrameWaitsForTheNext) {
    FrameLoop loop;
    auto& s = loop.GetScheduler();
    std::vector<std::int64_t> frames;
    s.NextFrame([&] {
        frames.push_back(s.FrameCount());
        s.NextFrame([&] { frames.push_back(s.FrameCount()); });
        // Even a delay of zero waits for the next frame when asked for inside one. Adding 100
        // marks the timer's entry: 102 is the timer in frame 2, after the queued task's plain 2.
        s.After(0ms, [&] { frames.push_back(100 + s.FrameCount()); });
    });
    loop.StepFrames(3);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 102}));
}

TEST(Scheduler, CancelInsideAFrameStopsAQueuedSibling) {
    FrameLoop loop;
    auto& s = loop.GetScheduler();
    int runs = 0;
    Scheduler::TaskId second = 0;
    // The id is captured by reference because the sibling is queued only on the next line; a copy
    // would hold 0.
    s.NextFrame([&] { s.Cancel(second); });
    second = s.NextFrame([&] { ++runs; });
    loop.Step();
    EXPECT_EQ(runs, 0);
}

TEST(FrameLoop, TracksFramesTimeAndDelta) {
    FrameLoop loop;
    loop.Advance(1s, 100ms);
    auto& s = loop.GetScheduler();
    EXPECT_EQ(s.FrameCount(), 10);
    EXPECT_DOUBLE_EQ(s.TimeSeconds(), 1.0);
    EXPECT_DOUBLE_EQ(s.DeltaSeconds(), 0.1);
}

TEST(FrameLoop, InboxDrainsBeforeTimersAndSystems) {
    FrameLoop loop;
    std::vector<std::string> order;
    loop.AddSystem([&] {
        order.push_back("system");
        return false;
    });
    loop.GetScheduler().After(0ms, [&] { order.push_back("timer"); });
    loop.Inbox().Post([&] { order.push_back("inbox"); });
    loop.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"inbox", "timer", "system"}));
}

TEST(FrameLoop, WantsAFrameOnlyWhileSomethingIsPending) {
    FrameLoop loop;
    bool animating = true;
    loop.AddSystem([&] { return animating; });
    // A system says whether it wants more frames by its return value, so one that has not run yet
    // asks for nothing.
    EXPECT_FALSE(loop.WantsFrame());
    loop.Step();
    EXPECT_TRUE(loop.WantsFrame());
    animating = false;
    loop.Step();
    EXPECT_FALSE(loop.WantsFrame());
    loop.Inbox().Post([] {});
    EXPECT_TRUE(loop.WantsFrame());
}

TEST(FrameLoop, AFrameAfterASleepMovesTimeByTheSleepButAnimatesOneFrame) {
    FrameLoop loop;
    bool fired = false;
    loop.GetScheduler().After(5s, [&] { fired = true; });
    double seen = -1;
    loop.AddSystem([&] {
        seen = loop.GetScheduler().DeltaSeconds();
        return false;
    });
    loop.StepAfterSleep(10s, 16ms);
    EXPECT_TRUE(fired) << "a timer due while the loop slept";
    // The clock moves by the full 10 s, while the delta is the smaller of the two arguments: 16 ms
    // here, and 4 ms in the second call.
    EXPECT_EQ(loop.GetScheduler().Now(), Duration{10s});
    EXPECT_DOUBLE_EQ(seen, 0.016) << "what starts in the frame starts from its beginning";
    loop.StepAfterSleep(4ms, 16ms);
    EXPECT_DOUBLE_EQ(seen, 0.004) << "never more than the time that passed";
}

TEST(FrameLoop, SystemsAddedDuringAFrameRunFromTheNextAndRemovedOnesStopAtOnce) {
    FrameLoop loop;
    std::vector<std::string> order;
    FrameLoop::SystemId second = 0;
    int frame = 0;
    loop.AddSystem([&] {
        ++frame;
        order.push_back("first");
        if (frame == 1) {
            second = loop.AddSystem([&] {
                order.push_back("second");
                return false;
            });
        }
        // The first system runs earlier in the same frame, so the second is gone before its turn
        // in frame 3. It therefore runs in frame 2 only.
        if (frame == 3) loop.RemoveSystem(second);
        return false;
    });
    loop.StepFrames(4);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "first", "second", "first", "first"}));
}
