/*
 * Checks the audio device by what it reports: voice ids, gains and log lines, with nothing to
 * listen to. Each test opens its own device through OpenDummy, starts sounds, and then asks about
 * them by the id that Play gave back. An id of 0 means that no sound was started, so the tests
 * check for it before they use a voice.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

using namespace Velmo::Engine;
using namespace Velmo::Sdl;

namespace {

// SDL's dummy driver plays into nothing at the real rate, so the mixer runs without hardware.
std::shared_ptr<SdlAudioDevice> OpenDummy() {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto device = SdlAudioDevice::Open(error);
    // An ASSERT cannot be used in a function that returns a value, so each test asserts the
    // pointer again before using it.
    EXPECT_TRUE(device) << error;
    return device;
}

}  // namespace

TEST(SdlAudioDevice, PlaysStopsAndTellsWhichVoicesAreStillPlaying) {
    const auto device = OpenDummy();
    ASSERT_TRUE(device);
    const auto voice = device->Play("levelFinished", 1, true);
    ASSERT_NE(voice, 0U);
    EXPECT_TRUE(device->IsPlaying(voice));
    device->Stop(voice);
    EXPECT_FALSE(device->IsPlaying(voice));
    EXPECT_FALSE(device->IsPlaying(0));
    EXPECT_FALSE(device->IsPlaying(voice + 100)) << "a voice it never made";
}

TEST(SdlAudioDevice, DropsASoundWhenEveryChannelIsBusyAndReusesAFreedOne) {
    const auto device = OpenDummy();
    ASSERT_TRUE(device);
    std::vector<IAudioDevice::Voice> voices;
    for (int i = 0; i < SdlAudioDevice::Channels; ++i) voices.push_back(device->Play("reward", 1, true));
    for (const auto voice : voices) EXPECT_NE(voice, 0U);
    LogCapture log;
    EXPECT_EQ(device->Play("reward", 1, false), 0U);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "every channel is busy"));
    // This frees one channel among busy ones, so the next sound has to take it and voices[3]
    // becomes an id whose channel has a new owner.
    device->Stop(voices[3]);
    const auto reused = device->Play("buttonOk", 1, true);
    ASSERT_NE(reused, 0U);
    EXPECT_TRUE(device->IsPlaying(reused));
    EXPECT_FALSE(device->IsPlaying(voices[3])) << "its channel now plays another voice";
    device->Stop(voices[3]);
    EXPECT_TRUE(device->IsPlaying(reused)) << "stopping the old voice leaves the new one alone";
}

TEST(SdlAudioDevice, VolumesReachTheMixer) {
    const auto device = OpenDummy();
    ASSERT_TRUE(device);
    device->SetGlobalVolume(0.5F);
    const auto voice = device->Play("reward", 0.25F, true);
    ASSERT_NE(voice, 0U);
    // 0.5 x 0.25 = 0.125, which a float holds exactly, so plain equality works.
    EXPECT_EQ(device->GainOf(voice), 0.125F);
    device->SetGlobalVolume(2);
    EXPECT_EQ(device->GainOf(voice), 0.25F) << "the global volume stops at 1";
    device->SetVolume(voice, 1);
    EXPECT_EQ(device->GainOf(voice), 1.0F);
    device->Stop(voice);
    EXPECT_EQ(device->GainOf(voice), 0.0F);
}

TEST(SdlAudioDevice, AClipWithoutARecipeIsReportedOnceAndStillPlays) {
    const auto device = OpenDummy();
    ASSERT_TRUE(device);
    LogCapture log;
    EXPECT_NE(device->Play("mysteryClip", 1, true), 0U);
    EXPECT_NE(device->Play("mysteryClip", 1, true), 0U);
    int warnings = 0;
    // Lines are counted because a plain search would also pass with two warnings.
    for (const auto& line : log.Lines())
        warnings += line.text.find("'mysteryClip'") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}
