// The game's sound events through the built effect pool, recorded by the null audio device.
#include "core/rx/Rx.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "features/sound/ButtonSoundController.h"
#include "features/sound/ButtonSoundsData.h"
#include "features/sound/SoundManager.h"
#include "features/sound/SoundPreferenceController.h"
#include "features/sound/ViewSoundController.h"
#include "features/sound/api/GameSoundPlayer.h"
#include "features/sound/api/SoundManagerBuilder.h"
#include "game/feedback/IUserUseSoundStream.h"
#include "game/flow/ViewConstants.h"
#include "ui/viewmanager/IViewChangedStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Rx = Velmo::Common::Rx;
namespace VM = Velmo::ViewManager;

using Velmo::Engine::AudioSource;
using Velmo::Engine::AudioSystem;
using Velmo::Engine::Button;
using Velmo::Engine::FrameLoop;
using Velmo::Engine::GameObject;
using Velmo::Engine::LogCapture;
using Velmo::Engine::LogLevel;
using Velmo::Engine::NullAudioDevice;
using Velmo::Engine::PlayedSound;
using Velmo::Engine::Scene;
using namespace std::chrono_literals;

namespace {

// Stands in for the player's sound setting. It starts on, and Set pushes a new value to whoever
// has subscribed.
class TestSoundPreference final : public IUserUseSoundStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<bool> observer) override {
        return _on.Subscribe(std::move(observer));
    }
    void Set(bool on) { _on.OnNext(on); }

private:
    // A BehaviorSubject hands its current value to a new subscriber, so a controller that
    // subscribes hears true at once, before any call to Set.
    Rx::BehaviorSubject<bool> _on{true};
};

// Feeds view changes to a controller by hand. The subject keeps no past values, so a Show sent
// before the controller has subscribed would be lost.
class TestViewChanged final : public VM::IViewChangedStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<VM::ViewChangeData> observer) override {
        return _changes.Subscribe(std::move(observer));
    }
    // The view passed in is the one coming in; the second view and the mode stay fixed, so a case
    // differs from its neighbours by the incoming view alone.
    void Show(int view) { _changes.OnNext({view, ViewConstants::Gameboard, "Auto"}); }

private:
    Rx::Subject<VM::ViewChangeData> _changes;
};

// Holds a scene with the built sound manager, a recording device and a working sound preference.
// The loop is declared before the scene because the scene is constructed with it and must be
// destroyed first.
struct SoundWorld {
    FrameLoop loop;
    Scene scene{"sound", loop};
    std::shared_ptr<NullAudioDevice> device = std::make_shared<NullAudioDevice>();
    SoundManager* manager = nullptr;
    TestSoundPreference preference;
    SoundPreferenceController preferenceController;

    SoundWorld() {
        // The recording device goes in before the manager is built and before the preference
        // controller starts, so nothing they do to the audio system can miss it.
        AudioSystem::SetDevice(device);
        manager = &SoundManagerBuilder::Build(scene);
        preferenceController.Init(preference);
        preferenceController.Initialize();
    }
    // AudioSystem keeps its device and volume in static state that outlives this world, so both
    // are put back here. The controller is disposed in the destructor body, while the preference
    // it was given is still alive.
    ~SoundWorld() {
        preferenceController.Dispose();
        AudioSystem::SetDevice(nullptr);
        AudioSystem::SetGlobalVolume(1);
    }

    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const PlayedSound& sound : device->Played()) clips.push_back(sound.clip);
        return clips;
    }
    std::optional<std::string> LastPlayed() const {
        // Calling back() on an empty list is undefined, so silence is returned as nullopt, which
        // compares unequal to any clip name.
        return device->Played().empty() ? std::nullopt : std::optional(device->Played().back().clip);
    }
};

}  // namespace

// The player is given no reference to the world, yet its sounds land on the world's device, so the
// world has to be built before the first Play.
TEST(SoundEvents, EachBoardAndHintSoundPlaysItsClip) {
    struct Case {
        GameSound sound;
        const char* clip;
    };
    const Case cases[] = {{GameSound::BoardApparition, "boardApparition"},
                          {GameSound::GameSelection, "gameSelection"},
                          {GameSound::GameDeselection, "gameDeselection"},
                          {GameSound::ButtonHints, "buttonHints"}};
    SoundWorld world;
    GameSoundPlayer player;
    for (const Case& test : cases) {
        player.Play(test.sound);
        EXPECT_EQ(world.LastPlayed(), test.clip);
    }
    // Comparing the last clip alone would miss a sound that was played twice. Four plays must
    // leave four records.
    EXPECT_EQ(world.Played().size(), std::size(cases));
}

TEST(SoundEvents, TheViewsThatAnnounceSomethingSoundAsTheyComeIn) {
    struct Case {
        int view;
        std::optional<std::string> clip;
    };
    const Case cases[] = {
        {ViewConstants::Splash, "titleApparition"}, {ViewConstants::EndOfGame, "levelFinished"},
        {ViewConstants::DiamondReward, "reward"},   {ViewConstants::NewScenary, "newScaneryUnlocked"},
        {ViewConstants::Gameboard, std::nullopt},   {ViewConstants::Settings, std::nullopt}};
    // A fresh world for each view keeps the silent cases honest: in a shared one, Gameboard would
    // still see "newScaneryUnlocked" left by the case before it instead of nullopt.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.view);
        SoundWorld world;
        TestViewChanged views;
        ViewSoundController controller;
        controller.Init(views);
        // Must come before Show, because the view subject does not replay a change to a late
        // subscriber.
        controller.Initialize();
        views.Show(test.view);
        EXPECT_EQ(world.LastPlayed(), test.clip);
        controller.Dispose();
    }
}

// Puts buttons into the four groups of ButtonSoundsData and clicks them one after another. The
// back group holds two buttons, which shows that the whole list is wired and not just its first
// entry.
TEST(SoundEvents, AClickedButtonSoundsByItsGroup) {
    SoundWorld world;
    GameObject& canvas = world.scene.CreateObject("Buttons");
    // Returns a raw pointer to a component living in the world's scene, so the world must outlast
    // both the groups and the controller that use it.
    const auto button = [&canvas](const char* name) {
        return &canvas.CreateChild(name).AddComponent<Button>();
    };
    ButtonSoundsData buttons{.ok = {button("Restart")},
                             .back = {button("Home"), button("Back")},
                             .play = {button("Play")},
                             .settings = {button("Settings")}};
    ButtonSoundController controller;
    controller.Init(buttons);
    controller.Initialize();
    struct Case {
        Button* button;
        const char* clip;
    };
    const Case cases[] = {{buttons.ok[0], "buttonOk"},
                          {buttons.back[0], "buttonBack"},
                          {buttons.back[1], "buttonBack"},
                          {buttons.play[0], "buttonPlay"},
                          {buttons.settings[0], "buttonSettings"}};
    for (const Case& test : cases) {
        // A click that was not taken would leave the previous clip as the last one. For the second
        // back button that clip is also "buttonBack", so the comparison below would pass without
        // this assertion.
        ASSERT_TRUE(test.button->Click());
        EXPECT_EQ(world.LastPlayed(), test.clip);
    }
    controller.Dispose();
}

// Switching off has two effects, checked apart: the volume drops to 0, which silences what is
// already playing, and later requests are not played at all.
TEST(SoundEvents, WithSoundSwitchedOffNothingPlaysAndWhatPlaysFallsSilent) {
    SoundWorld world;
    GameSoundPlayer player;
    player.Play(GameSound::BoardApparition);
    world.preference.Set(false);
    EXPECT_EQ(AudioSystem::GlobalVolume(), 0);
    EXPECT_EQ(world.device->GlobalVolume(), 0) << "the sound already playing is silenced";
    player.Play(GameSound::GameSelection);
    // Goes straight to the manager instead of through GameSoundPlayer, so the switch is shown to
    // hold on both routes.
    world.manager->Hints();
    // The list still has its one entry from before the switch, so neither of the two later
    // requests reached the device.
    EXPECT_EQ(world.Played(), std::vector<std::string>{"boardApparition"});

    world.preference.Set(true);
    player.Play(GameSound::GameSelection);
    EXPECT_EQ(AudioSystem::GlobalVolume(), 1);
    EXPECT_EQ(world.LastPlayed(), "gameSelection");
}

TEST(SoundEvents, AQuickDragReusesThePoolsPlayersAndDropsOnlyWhatIsBeyondIt) {
    SoundWorld world;
    LogCapture log;
    GameSoundPlayer player;
    // The bound is inclusive, so this asks for one sound more than the pool has voices. With N
    // voices, N sounds are recorded and the last request ends in a warning.
    for (int i = 0; i <= SoundManagerBuilder::EffectVoices; ++i) player.Play(GameSound::GameSelection);
    EXPECT_EQ(world.Played().size(), static_cast<std::size_t>(SoundManagerBuilder::EffectVoices));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot find available audioSource"));

    // Time passes for the voices when the loop moves. After these 100 ms the whole pool can be
    // used again, which the next batch relies on.
    world.loop.Advance(100ms, 20ms);
    for (int i = 0; i < SoundManagerBuilder::EffectVoices; ++i) player.Play(GameSound::GameSelection);
    // The device's record is never cleared in between, so the total is both full batches; the
    // request dropped earlier is not made up for later.
    EXPECT_EQ(world.Played().size(), static_cast<std::size_t>(2 * SoundManagerBuilder::EffectVoices));
    EXPECT_EQ(world.manager->efxSource.size(), static_cast<std::size_t>(SoundManagerBuilder::EffectVoices));
    // Counts the real components in the scene, so a player added on the side to serve the extra
    // request would show up even if efxSource had not grown.
    EXPECT_EQ(world.scene.Root(0).GetComponentsInChildren<AudioSource>().size(),
              static_cast<std::size_t>(SoundManagerBuilder::EffectVoices + 1))
        << "the effect players and the music player, no more";
}
