/*
 * Checks that opening an audio device on another thread does not hold up the frames. GatedDevice
 * supplies an open function that blocks on a promise, so each test decides when the open finishes.
 * The result travels through the loop's inbox and reaches AudioSystem only when the loop steps,
 * and the device's use count shows whether it has been let go.
 */
#include "engine/audio/AudioDeviceOpener.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>

using namespace Velmo::Engine;

namespace {

// A device that opens only when the test lets it, as a slow driver would.
struct GatedDevice {
    // Declared before open, which is initialised from it. A test must set it before it joins the
    // opener, or the wait would not end.
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    std::shared_ptr<NullAudioDevice> device = std::make_shared<NullAudioDevice>();

    AudioDeviceOpener::OpenDevice Opener(bool succeeds = true) {
        // The captures are copies, so the closure holds its own reference to the device;
        // use_count() returns to 1 only once the closure is gone too.
        return [open = open, device = device, succeeds](std::string& error) -> std::shared_ptr<IAudioDevice> {
            open.wait();
            if (succeeds) return device;
            error = "no card";
            return nullptr;
        };
    }
};

}  // namespace

TEST(AudioDeviceOpener, FramesRunWhileTheDeviceOpensAndItArrivesOnTheNextFrame) {
    FrameLoop loop;
    GatedDevice slow;
    int frames = 0;
    loop.AddSystem([&] {
        ++frames;
        return false;
    });
    {
        AudioDeviceOpener opener(loop.Inbox(), slow.Opener());
        loop.StepFrames(3);
        EXPECT_EQ(frames, 3) << "the frames wait for nothing";
        EXPECT_NE(&AudioSystem::Device(), slow.device.get());

        slow.gate.set_value();
        opener.Join();
        EXPECT_NE(&AudioSystem::Device(), slow.device.get()) << "installed on the main thread only";
        loop.Step();
        EXPECT_EQ(&AudioSystem::Device(), slow.device.get());
    }
    EXPECT_NE(&AudioSystem::Device(), slow.device.get()) << "the opener takes its device back";
    EXPECT_EQ(slow.device.use_count(), 1) << "and closes it";
}

TEST(AudioDeviceOpener, WithoutADeviceItLogsWhyAndTheNullDeviceStays) {
    FrameLoop loop;
    GatedDevice none;
    LogCapture log;
    // Drops any device an earlier test installed, so the address taken next is that of the
    // fallback.
    AudioSystem::SetDevice(nullptr);
    const IAudioDevice* before = &AudioSystem::Device();
    AudioDeviceOpener opener(loop.Inbox(), none.Opener(false));
    none.gate.set_value();
    opener.Join();
    loop.Step();
    EXPECT_EQ(&AudioSystem::Device(), before);
    EXPECT_TRUE(log.Contains("audio: no device (no card); sounds are recorded, not played")) << log.AllText();
}

TEST(AudioDeviceOpener, ADeviceThatOpensAfterTheLastFrameIsClosedWithTheOpener) {
    FrameLoop loop;
    GatedDevice late;
    {
        AudioDeviceOpener opener(loop.Inbox(), late.Opener());
        loop.Step();
        // No step follows inside this scope, so a finished open can only wait in the inbox.
        late.gate.set_value();
    }
    EXPECT_EQ(late.device.use_count(), 1) << "not left in the inbox for after the mixer is gone";
    loop.Step();
    EXPECT_NE(&AudioSystem::Device(), late.device.get()) << "the stale task installs nothing";
}
