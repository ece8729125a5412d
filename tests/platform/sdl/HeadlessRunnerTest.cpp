/*
 * Checks runs of the frame loop without a window: what the report says, and how a run ends at its
 * frame limit, on a quit in the input or on a stop signal. A screen, usually the runtime's, must
 * exist before the runner, which sizes it and puts its own recording audio device in place until
 * it is destroyed. The signal tests raise real signals, so a StopSignals object has to be alive
 * when they arrive.
 */
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/StopSignals.h"

#include "app/runtime/GameRuntime.h"
#include "engine/audio/AudioDevice.h"
#include "engine/log/Log.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

using namespace Velmo::Engine;
using namespace Velmo::Headless;

TEST(HeadlessRunner, RunsTheSceneFrameByFrameOnVirtualTimeAndRecordsItsSounds) {
    GameRuntime runtime(std::filesystem::temp_directory_path());
    HeadlessRunner runner({360, 640});
    EXPECT_EQ(Screen::Width(), 360) << "the runner sizes the runtime's screen";
    EXPECT_EQ(&AudioSystem::Device(), &runner.Audio());
    runtime.StartGallery();
    LogCapture log;
    const HeadlessReport report = runner.Run(runtime.Loop(), runtime.Input(), 120);
    EXPECT_EQ(report.frames, 120);
    // 120 frames of 1/60 s make 2.0 s of virtual time, however long the run really takes.
    EXPECT_NEAR(report.engineSeconds, 2.0, 1e-3);
    EXPECT_FALSE(report.quitRequested);
    ASSERT_EQ(report.soundsPlayed, 1U);
    EXPECT_EQ(runner.Audio().Played()[0].clip, "titleApparition");
    EXPECT_EQ(runner.Audio().Played()[0].startedAt, FrameLoop::DefaultFrame) << "played in the first frame";
    EXPECT_TRUE(log.Contains(
        LogLevel::Info, "headless: 120 frames, 2.000 s of engine time, 1 sound played (titleApparition)"));
}

TEST(HeadlessRunner, AQuitInAReplayEndsTheRunEarly) {
    GameRuntime runtime(std::filesystem::temp_directory_path());
    HeadlessRunner runner;
    // Frames are numbered from 0 here: the quit belongs to frame 4, the fifth, which still counts,
    // so the report says 5.
    runtime.Input().StartReplay({{4, InputEvent::Quit()}});
    runtime.StartGallery();
    const HeadlessReport report = runner.Run(runtime.Loop(), runtime.Input(), 600);
    EXPECT_EQ(report.frames, 5);
    EXPECT_TRUE(report.quitRequested);
}

TEST(HeadlessRunner, GivesTheAudioDeviceBackWhenItGoes) {
    auto mine = std::make_shared<NullAudioDevice>();
    AudioSystem::SetDevice(mine);
    {
        // Stands in for the runtime's screen, and is declared first so that it outlives the
        // runner.
        const Screen screen;
        HeadlessRunner runner;
        EXPECT_EQ(&AudioSystem::Device(), &runner.Audio());
    }
    EXPECT_EQ(&AudioSystem::Device(), mine.get());
    // The device setting is process-wide, so the test's own device is taken out again for the
    // tests that follow.
    AudioSystem::SetDevice(nullptr);
}

TEST(HeadlessRunner, AStopSignalEndsTheRunBetweenFrames) {
    for (const int signal : {SIGINT, SIGTERM}) {
        StopSignals stop;
        GameRuntime runtime(std::filesystem::temp_directory_path());
        HeadlessRunner runner;
        runtime.StartGallery();
        // Raised from a scheduled callback, so the signal arrives while Run is already looping.
        runtime.Loop().GetScheduler().After(3 * FrameLoop::DefaultFrame, [signal] { std::raise(signal); });
        const HeadlessReport report = runner.Run(runtime.Loop(), runtime.Input(), 600);
        EXPECT_LT(report.frames, 10) << signal;
        EXPECT_EQ(report.stopSignal, signal);
    }
    const StopSignals fresh;
    EXPECT_EQ(StopSignals::Raised(), 0) << "a new run starts without the old request";
}

// A run stuck where no loop reads the flag still ends: the second signal is not caught.
TEST(HeadlessRunner, ASecondStopSignalEndsTheProcess) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The statement runs in a child process. Exit code 3 means the first signal was not
        // recorded and 4 that the second was survived; only death by the signal itself passes.
        EXPECT_EXIT(
            {
                const StopSignals stop;
                std::raise(signal);
                if (StopSignals::Raised() != signal) std::_Exit(3);
                std::raise(signal);
                std::_Exit(4);
            },
            testing::KilledBySignal(signal), "")
            << signal;
    }
}
