/*
 * Checks when routines, which are C++ coroutines, begin, resume and end as the frame loop runs.
 * The small routines before the tests write their steps to a trace or count themselves through a
 * FrameProbe, and the Ticker marks Update and LateUpdate in the same trace to place those steps
 * within a frame. A test starts a routine on the ticker, which ties it to the owner object, or on
 * the scene's runner. It then steps the loop and compares the trace, the way the routine ended and
 * the number of coroutine frames left.
 */
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using namespace std::chrono_literals;

namespace {

using Trace = std::vector<std::string>;

// Counts the routine frames alive: a local of each routine below.
struct FrameProbe {
    // As a local of a coroutine the probe lives in the coroutine's frame, so its destructor runs
    // both when the routine finishes and when it is destroyed while waiting.
    explicit FrameProbe(int& alive) : _alive(alive) { ++_alive; }
    ~FrameProbe() { --_alive; }
    // A copy would count down without having counted up.
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;
    int& _alive;
};

// Writes its Update to the trace so routine steps can be placed relative to it.
class Ticker : public Component {
public:
    explicit Ticker(Trace& trace) : _trace(trace) {}

protected:
    void Update() override { _trace.push_back("update"); }
    void LateUpdate() override { _trace.push_back("late"); }

private:
    Trace& _trace;
};

// The references are kept in the coroutine frame, so the trace and the counter must outlive the
// routine. With frames at 0 it never waits and goes straight to "done".
Routine Frames(Trace& trace, int frames, int& alive) {
    FrameProbe probe(alive);
    for (int i = 0; i < frames; ++i) {
        trace.push_back("step " + std::to_string(i));
        co_await WaitFrame{};
    }
    trace.push_back("done");
}

Routine Seconds(const Scheduler& clock, double seconds, std::vector<double>& resumedAt) {
    co_await WaitSeconds{seconds};
    resumedAt.push_back(clock.TimeSeconds());
}

// The flag is taken by reference so that a test can change it while the routine waits. The
// condition counts its own calls, which shows how often it is asked.
Routine Until(const bool& flag, int& checks, Trace& trace) {
    co_await WaitUntil{[&] {
        ++checks;
        return flag;
    }};
    trace.push_back("passed");
}

// Awaits one nested routine that waits for two frames and one that ends without waiting, so both
// ways back to the caller are covered.
Routine Outer(Trace& trace, int& alive) {
    FrameProbe probe(alive);
    trace.push_back("outer begins");
    co_await Frames(trace, 2, alive);
    trace.push_back("outer after nested");
    co_await Frames(trace, 0, alive);
    trace.push_back("outer ends");
}

// Has no end of its own, so its probe goes away only when something else stops it.
Routine Forever(int& alive) {
    FrameProbe probe(alive);
    for (;;) co_await WaitFrame{};
}

Routine Throws(Trace& trace) {
    // Waiting first makes the exception come out of a resume inside the loop and not out of the
    // starting call.
    co_await WaitFrame{};
    throw std::runtime_error("broken");
    trace.push_back("unreachable");
}

Routine AwaitsThrowing(Trace& trace) {
    co_await Throws(trace);
    trace.push_back("outer resumed");
}

// The trace and the counter stand before the scene because destroying the scene frees waiting
// routines, whose probes still count down.
struct RoutineStage {
    FrameLoop loop;
    Trace trace;
    int alive = 0;
    Scene scene{"test", loop};
    GameObject& object = scene.CreateObject("owner");
    Ticker& ticker = object.AddComponent<Ticker>(trace);
};

TEST(Routine, RunsToItsFirstWaitAtOnceThenResumesAfterUpdateEachFrame) {
    RoutineStage s;
    RoutineHandle handle = s.ticker.StartRoutine(Frames(s.trace, 2, s.alive));
    EXPECT_EQ(s.trace, (Trace{"step 0"}));
    // Two waits need two frames; the third shows only the ticker, so nothing of the routine is
    // left.
    s.loop.StepFrames(3);
    EXPECT_EQ(s.trace,
              (Trace{"step 0", "update", "step 1", "late", "update", "done", "late", "update", "late"}));
    EXPECT_EQ(handle.End(), RoutineEnd::Completed);
    EXPECT_EQ(s.alive, 0);
}

TEST(Routine, WaitSecondsResumesInTheFirstFrameAtOrAfterTheDeadlineOfEngineTime) {
    RoutineStage s;
    std::vector<double> resumedAt;
    const Scheduler& clock = s.loop.GetScheduler();
    s.scene.Routines().Start(Seconds(clock, 0.25, resumedAt));
    s.scene.Routines().Start(Seconds(clock, 0.3, resumedAt));
    s.scene.Routines().Start(Seconds(clock, 0, resumedAt));
    // Ten frames of 0.1 s. The 0.25 s wait ends between frames 2 and 3, so it resumes at 0.3
    // together with the 0.3 s wait. The zero wait was started last but resumes first.
    s.loop.Advance(1s, 100ms);
    ASSERT_EQ(resumedAt.size(), 3u);
    EXPECT_DOUBLE_EQ(resumedAt[0], 0.1);  // zero seconds still waits for the next frame
    EXPECT_DOUBLE_EQ(resumedAt[1], 0.3);
    EXPECT_DOUBLE_EQ(resumedAt[2], 0.3);
}

TEST(Routine, WaitUntilGoesOnAtOnceWhenTrueAndOtherwiseChecksOncePerFrame) {
    RoutineStage s;
    bool flag = true;
    int checks = 0;
    s.scene.Routines().Start(Until(flag, checks, s.trace));
    EXPECT_EQ(s.trace, (Trace{"passed"}));
    EXPECT_EQ(checks, 1);

    flag = false;
    checks = 0;
    s.trace.clear();
    RoutineHandle waiting = s.scene.Routines().Start(Until(flag, checks, s.trace));
    s.loop.StepFrames(3);
    EXPECT_EQ(checks, 4);  // once when awaited, then once per frame
    EXPECT_TRUE(waiting.IsRunning());
    // Changed between frames, so the waiting routine notices it only in the next step, with its
    // fifth check.
    flag = true;
    s.loop.Step();
    EXPECT_EQ(checks, 5);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_EQ(std::count(s.trace.begin(), s.trace.end(), "passed"), 1);
}

TEST(Routine, NestedRoutineRunsAtOnceAndItsCallerGoesOnInTheFrameItEnds) {
    RoutineStage s;
    RoutineHandle handle = s.ticker.StartRoutine(Outer(s.trace, s.alive));
    EXPECT_EQ(s.trace, (Trace{"outer begins", "step 0"}));
    // One frame for the outer routine and one for the nested one.
    EXPECT_EQ(s.alive, 2);
    s.trace.clear();
    s.loop.StepFrames(2);
    // In the second frame the nested routine ends, the outer one goes on, and the second nested
    // routine runs to its end, all between "update" and "late".
    EXPECT_EQ(s.trace, (Trace{"update", "step 1", "late", "update", "done", "outer after nested", "done",
                              "outer ends", "late"}));
    EXPECT_EQ(handle.End(), RoutineEnd::Completed);
    EXPECT_EQ(s.alive, 0);
}

TEST(Routine, StoppedByHandleFreesEveryFrameAndReportsStopped) {
    RoutineStage s;
    RoutineHandle handle = s.ticker.StartRoutine(Outer(s.trace, s.alive));
    std::vector<RoutineEnd> ends;
    handle.OnFinished([&](RoutineEnd end) { ends.push_back(end); });
    s.loop.Step();
    ASSERT_EQ(s.alive, 2);
    // Stopping the outer routine must also free the nested one it is waiting for, without a
    // further frame.
    handle.Stop();
    EXPECT_EQ(s.alive, 0);
    EXPECT_EQ(ends, (std::vector<RoutineEnd>{RoutineEnd::Stopped}));
    s.trace.clear();
    s.loop.Step();
    EXPECT_EQ(s.trace, (Trace{"update", "late"}));
    handle.OnFinished([&](RoutineEnd end) { ends.push_back(end); });
    EXPECT_EQ(ends.size(), 2u);  // a late callback hears at once
}

TEST(Routine, StopsWhenItsObjectIsDeactivatedOrDestroyedButNotWhenTheComponentIsDisabled) {
    RoutineStage s;
    RoutineHandle handle = s.ticker.StartRoutine(Forever(s.alive));
    // Disabling the component ends its updates but not its routines; those depend on the object
    // being active.
    s.ticker.SetEnabled(false);
    s.loop.Step();
    EXPECT_TRUE(handle.IsRunning());
    s.object.SetActive(false);
    EXPECT_EQ(handle.End(), RoutineEnd::Stopped);
    EXPECT_EQ(s.alive, 0);

    // Reactivation does not revive the stopped routine, so a new one is started.
    s.object.SetActive(true);
    RoutineHandle second = s.ticker.StartRoutine(Forever(s.alive));
    s.object.Destroy();
    EXPECT_TRUE(second.IsRunning());  // until the end of the frame
    s.loop.Step();
    EXPECT_EQ(second.End(), RoutineEnd::Stopped);
    EXPECT_EQ(s.alive, 0);
}

TEST(Routine, IsRefusedOnAnInactiveObject) {
    RoutineStage s;
    LogCapture capture;
    s.object.SetActive(false);
    RoutineHandle handle = s.ticker.StartRoutine(Forever(s.alive));
    // A refused start still returns a handle, one that has already ended as Stopped.
    EXPECT_EQ(handle.End(), RoutineEnd::Stopped);
    EXPECT_EQ(s.alive, 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Routine not started: 'owner' is inactive"));
}

TEST(Routine, ThatDeactivatesItsOwnObjectRunsOnToItsNextWaitThenStops) {
    RoutineStage s;
    auto deactivating = [](GameObject& object, Trace& trace) -> Routine {
        co_await WaitFrame{};
        // The routine is running at this point, so its frame cannot be freed yet; the stop takes
        // effect at the next wait. The object is inactive by LateUpdate, which is why the trace
        // has no "late" and no second "update".
        object.SetActive(false);
        trace.push_back("after deactivation");
        co_await WaitFrame{};
        trace.push_back("unreachable");
    };
    RoutineHandle handle = s.ticker.StartRoutine(deactivating(s.object, s.trace));
    s.loop.StepFrames(2);
    EXPECT_EQ(s.trace, (Trace{"update", "after deactivation"}));
    EXPECT_EQ(handle.End(), RoutineEnd::Stopped);
}

TEST(Routine, ExceptionIsLoggedAndEndsTheWholeChainAsFailed) {
    RoutineStage s;
    // Keeps the ticker out of the trace, so that an empty trace proves the awaiting routine did
    // not go on.
    s.ticker.SetEnabled(false);
    LogCapture capture;
    RoutineHandle handle = s.scene.Routines().Start(AwaitsThrowing(s.trace));
    s.loop.StepFrames(2);
    EXPECT_EQ(handle.End(), RoutineEnd::Failed);
    EXPECT_TRUE(s.trace.empty()) << "the awaiting routine must not go on";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Routine failed: broken"));
}

TEST(Routine, SceneRoutinesStopWhenTheSceneUnloads) {
    RoutineStage s;
    RoutineHandle handle = s.scene.Routines().Start(Forever(s.alive));
    EXPECT_TRUE(s.scene.NeedsFrame());
    s.scene.Unload();
    // Unloading is carried out at the end of a frame, so the routine stops only with this step.
    s.loop.Step();
    EXPECT_EQ(handle.End(), RoutineEnd::Stopped);
    EXPECT_EQ(s.alive, 0);
}

TEST(Routine, WaitingRoutinesAreFreedWithTheirScene) {
    FrameLoop loop;
    Trace trace;
    int alive = 0;
    std::vector<RoutineEnd> ends;
    {
        Scene scene{"test", loop};
        Ticker& ticker = scene.CreateObject("owner").AddComponent<Ticker>(trace);
        // The handle is a temporary, yet its callback still fires when the scene ends the routine
        // later.
        ticker.StartRoutine(Outer(trace, alive)).OnFinished([&](RoutineEnd end) { ends.push_back(end); });
        scene.Routines().Start(Forever(alive)).OnFinished([&](RoutineEnd end) { ends.push_back(end); });
        loop.Step();
        // The outer routine, the nested one it waits for, and Forever.
        ASSERT_EQ(alive, 3);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(ends, (std::vector<RoutineEnd>{RoutineEnd::Stopped, RoutineEnd::Stopped}));
}

TEST(Routine, StartedFromAFinishCallbackRunsNormally) {
    RoutineStage s;
    RoutineRunner& runner = s.scene.Routines();
    RoutineHandle second;
    RoutineHandle first = runner.Start(Frames(s.trace, 1, s.alive));
    // The callback adds a routine to the runner while the runner is ending another. The first ends
    // in frame 1 and the second in frame 2, so after three frames the runner is empty.
    first.OnFinished([&](RoutineEnd) { second = runner.Start(Frames(s.trace, 1, s.alive)); });
    s.loop.StepFrames(3);
    EXPECT_EQ(second.End(), RoutineEnd::Completed);
    EXPECT_EQ(runner.Count(), 0u);
    EXPECT_EQ(s.alive, 0);
}

}  // namespace
