/*
 * Plays clips through AudioSource components against a NullAudioDevice, which records what was
 * played instead of sounding it. Time passes only when the test advances the loop, so clip lengths
 * are exact. AudioSystem is global state, so AudioWorld installs its device on construction and
 * puts device and volume back on destruction.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Velmo::Engine;
using namespace std::chrono_literals;

namespace {
struct AudioWorld {
    FrameLoop loop;
    Scene scene{"audio", loop};
    std::shared_ptr<NullAudioDevice> device = std::make_shared<NullAudioDevice>();

    AudioWorld() { AudioSystem::SetDevice(device); }
    // AudioSystem outlives the fixture; without this reset the next test would inherit this device
    // and a changed volume.
    ~AudioWorld() {
        AudioSystem::SetDevice(nullptr);
        AudioSystem::SetGlobalVolume(1);
    }
};
}  // namespace

TEST(AudioSource, PlaysAClipForItsLengthOnEngineTime) {
    AudioWorld world;
    world.device->SetClipLength("select", 300ms);
    auto& source = world.scene.CreateObject("sfx").AddComponent<AudioSource>();
    source.clip = "select";
    source.SetVolume(0.5F);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Five frames of 50 ms leave 50 ms of the 300 ms clip; the next advance uses up exactly that,
    // and the clip must end on reaching its length, not a frame later.
    world.loop.Advance(250ms, 50ms);
    EXPECT_TRUE(source.IsPlaying());
    world.loop.Advance(50ms, 50ms);
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_EQ(world.device->Played().size(), 1U);
    EXPECT_EQ(world.device->Played()[0].clip, "select");
    EXPECT_FLOAT_EQ(world.device->Played()[0].volume, 0.5F);
}

TEST(AudioSource, LoopsUntilStoppedAndStopsWhenDisabled) {
    AudioWorld world;
    auto& music = world.scene.CreateObject("music").AddComponent<AudioSource>();
    music.clip = "theme";
    music.loop = true;
    music.Play();
    world.loop.Advance(10s, 1s);
    EXPECT_TRUE(music.IsPlaying());
    // Disabling the component counts as stopping, even for a looping clip that would otherwise go
    // on.
    music.SetEnabled(false);
    EXPECT_FALSE(music.IsPlaying());
}

TEST(AudioSource, RefusesToPlayWhileInactive) {
    AudioWorld world;
    LogCapture log;
    GameObject& object = world.scene.CreateObject("sfx");
    auto& source = object.AddComponent<AudioSource>();
    source.clip = "reward";
    object.SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(world.device->Played().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot play: not active"));
}

TEST(AudioSystem, GlobalVolumeReachesTheDeviceAndSurvivesADeviceChange) {
    AudioWorld world;
    AudioSystem::SetGlobalVolume(0);
    EXPECT_EQ(world.device->GlobalVolume(), 0);
    auto other = std::make_shared<NullAudioDevice>();
    AudioSystem::SetDevice(other);
    EXPECT_EQ(other->GlobalVolume(), 0);
    // Volumes are limited to 1, so 3 is stored as 1.
    AudioSystem::SetGlobalVolume(3);
    EXPECT_EQ(AudioSystem::GlobalVolume(), 1);
}
