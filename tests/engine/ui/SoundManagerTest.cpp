/*
 * Checks how the sound manager shares a fixed pool of effect players, when it refuses to play, and
 * how its single instance comes and goes. Each test builds a world whose device keeps a list of
 * the clips started, then moves time by stepping the loop, so clips end at known moments. The
 * manager and the device are reached through static calls, so a world has to be gone before the
 * next one is built.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SoundAnimationPlayer.h"
#include "engine/audio/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace Velmo::Engine;
using namespace std::chrono_literals;

namespace {

// Never created: it is only a wrong type to ask GetInstance for.
class OtherManager final : public SoundManager {};

struct SoundWorld {
    FrameLoop loop;
    Scene scene{"sound", loop};
    std::shared_ptr<NullAudioDevice> device = std::make_shared<NullAudioDevice>();
    SoundManager* manager = nullptr;

    explicit SoundWorld(int voices = 3) {
        AudioSystem::SetDevice(device);
        device->SetDefaultClipLength(200ms);
        GameObject& root = scene.CreateObject("Sound");
        // Kept inactive while the players are made and assigned, so the manager goes live with its
        // pool and music player complete.
        root.SetActive(false);
        manager = &root.AddComponent<SoundManager>();
        for (int i = 0; i < voices; ++i)
            manager->efxSource.push_back(
                &root.CreateChild("Efx" + std::to_string(i)).AddComponent<AudioSource>());
        manager->musicSource = &root.CreateChild("Music").AddComponent<AudioSource>();
        manager->musicSource->loop = true;
        root.SetActive(true);
        manager->SetAvailable(true);
    }
    // Runs before the members are destroyed, so the scene goes down with this device already taken
    // out of AudioSystem, and the next test does not inherit it.
    ~SoundWorld() { AudioSystem::SetDevice(nullptr); }

    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const PlayedSound& sound : device->Played()) clips.push_back(sound.clip);
        return clips;
    }
};

}  // namespace

TEST(SoundManager, AFourthEffectOverThreeBusyPlayersIsDroppedAndTheFirstPlayerToEndTakesTheNext) {
    SoundWorld world;
    LogCapture log;
    world.device->SetClipLength("long", 500ms);
    world.manager->PlaySingle("long");
    world.loop.Advance(100ms, 50ms);
    world.manager->PlaySingle("a");
    world.manager->PlaySingle("b");
    world.manager->PlaySingle("dropped");
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "Cannot find available audioSource, maybe you should add 1"));
    EXPECT_EQ(world.Played(), (std::vector<std::string>{"long", "a", "b"}));

    // Now at 350 ms: "a" and "b" started at 100 ms and ended at 300 ms, while "long" runs until
    // 500 ms. Players 1 and 2 are free, and the lower index is taken.
    world.loop.Advance(250ms, 50ms);
    world.manager->PlaySingle("next");
    EXPECT_EQ(world.Played().back(), "next");
    EXPECT_EQ(world.manager->efxSource[1]->clip, "next") << "the first player that ended, not a new one";
    EXPECT_TRUE(world.manager->efxSource[0]->IsPlaying()) << "the long clip goes on";
}

TEST(SoundManager, ABurstOverABusyPoolIsLoggedOnceAndSummedUpWhenAPlayerIsFreeAgain) {
    SoundWorld world;
    LogCapture log;
    world.device->SetClipLength("long", 500ms);
    for (int i = 0; i < 3; ++i) world.manager->PlaySingle("long");
    for (int i = 0; i < 40; ++i) world.manager->PlaySingle("dropped");
    const auto lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const LogLine& line) { return line.level == LogLevel::Warning; }),
              1)
        << log.AllText();

    world.loop.Advance(600ms, 50ms);
    world.manager->PlaySingle("next");
    // Of the 40 dropped effects the first was logged at once; the other 39 are only counted, and
    // reported when "next" finds a free player.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "39 more effects were dropped")) << log.AllText();
    EXPECT_EQ(world.Played().back(), "next");
}

TEST(SoundManager, WhileUnavailableNoEffectAndNoMusicStarts) {
    SoundWorld world;
    world.manager->SetAvailable(false);
    world.manager->PlaySingle("buttonOk");
    world.manager->PlayMusic("theme");
    EXPECT_TRUE(world.device->Played().empty());

    world.manager->SetAvailable(true);
    world.manager->PlayMusic("theme");
    EXPECT_TRUE(world.manager->musicSource->IsPlaying());
    // One entry means that the effect refused earlier is not played late. The check is an ASSERT
    // because the next line reads the first entry.
    ASSERT_EQ(world.device->Played().size(), 1U);
    EXPECT_TRUE(world.device->Played()[0].loop);
}

TEST(SoundManager, ASecondManagerIsRefusedAndTheFirstStaysTheInstance) {
    SoundWorld world;
    LogCapture log;
    auto& second = world.scene.CreateObject("Second").AddComponent<SoundManager>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Multiple SoundManager not allowed"));
    EXPECT_EQ(SoundManager::GetInstance<SoundManager>(), world.manager);
    EXPECT_NE(SoundManager::GetInstance<SoundManager>(), &second);
    // An instance of another type throws, unlike a missing instance, for which GetInstance returns
    // null.
    EXPECT_THROW(SoundManager::GetInstance<OtherManager>(), std::bad_cast);
}

TEST(SoundManager, NoInstanceOnceTheManagerIsDestroyed) {
    {
        SoundWorld world;
        ASSERT_NE(SoundManager::GetInstance<SoundManager>(), nullptr);
    }
    // The instance must be cleared with its manager; otherwise the manager of the next world would
    // be refused as a second one.
    EXPECT_EQ(SoundManager::GetInstance<SoundManager>(), nullptr);
}

TEST(SoundAnimationPlayer, AnObjectShownTwicePlaysItsClipTwice) {
    SoundWorld world;
    GameObject& title = world.scene.CreateObject("Title");
    title.SetActive(false);
    title.AddComponent<SoundAnimationPlayer>()._audioClip = "titleApparition";
    title.SetActive(true);
    title.SetActive(false);
    // One second is well past the default clip length of 200 ms, so the first playback is over
    // before the object is shown again.
    world.loop.Advance(1s, 100ms);
    title.SetActive(true);
    EXPECT_EQ(world.Played(), (std::vector<std::string>{"titleApparition", "titleApparition"}));
}
