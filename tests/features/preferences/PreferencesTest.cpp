// The language, sound and vibration preferences: what the controls show at start, what each
// move of them stores, and what the engine and the haptics are told.
#include "core/rx/testing/Recorder.h"
#include "engine/audio/AudioDevice.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Slider.h"
#include "features/preferences/ILanguageSelectionStream.h"
#include "features/preferences/IUserUseVibrationStream.h"
#include "game/feedback/IUserUseSoundStream.h"
#include "game/user/IUserLanguageSelectedStream.h"
#include "tests/support/game/GameplaySession.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using GameplayTest::GameplaySession;
namespace Rx = Velmo::Common::Rx;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmo::Engine::MemorySettingsStore;

namespace {

// Positions in the language table, which LanguageButton takes as its index. The loop in the first
// test compares the six button numbers with French.
constexpr std::size_t French = 2;
constexpr std::size_t English = 0;

GameplaySession::Options WithPreferences(GameplaySession::Options::Preferences preferences) {
    GameplaySession::Options options;
    options.preferences = preferences;
    return options;
}

// Reads the slider on the toggle's own object, so it tells what the player sees and not what is
// stored. The handle must be past the middle to count as on; exactly 0.5 is off.
bool Shown(ImprovedToggle& toggle) {
    return toggle.Owner().GetComponent<Velmo::Engine::Slider>()->NormalizedValue() > 0.5F;
}

TEST(LanguagePreference, ChoosingFrenchAppliesItSavesItAndDisablesOnlyItsButton) {
    MemorySettingsStore store;
    GameplaySession world(store, WithPreferences({}));
    Rx::Testing::Recorder<std::string> selected;
    world.Resolve<Velmo::Common::User::IUserLanguageSelectedStream>().Subscribe(selected.AsObserver());
    EXPECT_THAT(selected.Values(), ElementsAre("en")) << "a late subscriber first gets the language in use";
    EXPECT_FALSE(world.LanguageButton(English).Interactable());

    ASSERT_TRUE(world.LanguageButton(French).Click());
    EXPECT_THAT(selected.Values(), ElementsAre("en", "fr"));
    EXPECT_EQ(world.localization.CurrentLanguageCode(), "fr");
    EXPECT_EQ(world.User()->Language(), "fr");
    // Goes over the six buttons and not just French, because English was disabled at the start and
    // has to become clickable again once it is no longer in use.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(world.LanguageButton(i).Interactable(), i != French) << "button " << i;

    // The second session is built over the same store while the first is still alive, so the
    // language has to come from the saved record, not from a fresh default of "en".
    GameplaySession restarted(store, WithPreferences({}));
    EXPECT_EQ(restarted.localization.CurrentLanguageCode(), "fr") << "the saved record brings French back";
    EXPECT_FALSE(restarted.LanguageButton(French).Interactable());
}

TEST(LanguagePreference, AClickOnTheLanguageInUseEmitsNothingAndSavesNothing) {
    MemorySettingsStore store;
    GameplaySession world(store, WithPreferences({}));
    Rx::Testing::Recorder<std::string> chosen;
    world.Resolve<ILanguageSelectionStream>().Subscribe(chosen.AsObserver());
    // Taken after the session has started, so that whatever the start itself saved is already in
    // the copy and a difference below can come from the click alone.
    const auto saved = store.GetString(world.User()->Guid());
    // The button of the language in use is disabled at start. It is enabled by hand here so that
    // the click gets through and the check for an unchanged language is what has to stop it.
    world.LanguageButton(English).SetInteractable(true);

    ASSERT_TRUE(world.LanguageButton(English).Click());
    EXPECT_THAT(chosen.Values(), IsEmpty());
    EXPECT_EQ(store.GetString(world.User()->Guid()), saved);
}

TEST(SoundPreference, SwitchingOffMutesAtOnceStoresOneAndNewListenersHearOff) {
    MemorySettingsStore store;
    GameplaySession world(store, WithPreferences({}));
    ImprovedToggle& toggle = world.Toggle("ToggleSound");
    EXPECT_TRUE(Shown(toggle)) << "sound is on when nothing is stored";
    EXPECT_EQ(Velmo::Engine::AudioSystem::GlobalVolume(), 1.0F);

    // The message is inverted for this switch: true means sound off. It is stored as 1 and sets
    // the volume to 0, while false is stored as 0 and restores the volume to 1.
    toggle.SendMessage(true);
    EXPECT_EQ(store.GetInt("ToggleSound", -1), 1);
    EXPECT_EQ(Velmo::Engine::AudioSystem::GlobalVolume(), 0.0F);
    // Subscribed after the switch was moved, so the first value must be the current state,
    // replayed. The same recorder then stays on and receives the later change as its second value.
    Rx::Testing::Recorder<bool> soundOn;
    world.Resolve<IUserUseSoundStream>().Subscribe(soundOn.AsObserver());
    EXPECT_THAT(soundOn.Values(), ElementsAre(false));

    toggle.SendMessage(false);
    EXPECT_EQ(store.GetInt("ToggleSound", -1), 0);
    EXPECT_EQ(Velmo::Engine::AudioSystem::GlobalVolume(), 1.0F);
    EXPECT_THAT(soundOn.Values(), ElementsAre(false, true));
}

TEST(SoundPreference, AStoredOffOpensTheSwitchOffAndMutesFromTheStart) {
    MemorySettingsStore store;
    // Written before the session exists, because the stored value has to take effect during its
    // start. The 1 is what moving the switch to off stores.
    store.SetInt("ToggleSound", 1);
    GameplaySession world(store, WithPreferences({}));
    EXPECT_FALSE(Shown(world.Toggle("ToggleSound")));
    EXPECT_EQ(Velmo::Engine::AudioSystem::GlobalVolume(), 0.0F);
    // The volume is global and outlives this session, so it is set back to full here. Otherwise a
    // test that runs later in the same process could start muted.
    Velmo::Engine::AudioSystem::SetGlobalVolume(1);
}

// The stored number says whether the choice differs from the default, not whether vibration is on.
// With default on, moving to off stores 1; with default off, a stored 1 shows the switch on, and
// moving it to off stores 0. A change of the default therefore flips what an existing record
// means.
TEST(VibrationPreference, TheSwitchShowsAndStoresTheDifferenceFromTheConfiguredDefault) {
    struct Case {
        bool defaultOn;
        bool storedInverted;
        bool shownOn;
        bool movedTo;
        int stored;
    };
    const Case cases[] = {
        {true, false, true, false, 1}, {true, false, true, true, 0}, {false, false, false, true, 1},
        {false, true, true, false, 0}, {true, true, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "default " << c.defaultOn << ", stored " << c.storedInverted);
        MemorySettingsStore store;
        // The key is written only for the inverted cases, so that HasKey below can tell an absent
        // record from a stored 0.
        if (c.storedInverted) store.SetInt("ToggleVibration", 1);
        GameplaySession world(store, WithPreferences({.defaultVibrationOn = c.defaultOn}));
        EXPECT_EQ(Shown(world.Toggle("ToggleVibration")), c.shownOn);
        EXPECT_EQ(store.HasKey("ToggleVibration"), c.storedInverted)
            << "nothing stored until the player moves it";

        // The message is the negation of the wanted state, as with the sound switch. The second
        // case moves the switch to the state it already shows and still expects an explicit 0; the
        // fallback of -1 would reveal that nothing was written.
        world.Toggle("ToggleVibration").SendMessage(!c.movedTo);
        EXPECT_EQ(store.GetInt("ToggleVibration", -1), c.stored);
        Rx::Testing::Recorder<bool> on;
        world.Resolve<IUserUseVibrationStream>().Subscribe(on.AsObserver());
        EXPECT_THAT(on.Values(), ElementsAre(c.movedTo));
    }
}

TEST(VibrationPreference, RequestsPlayOnlyWhileVibrationIsOnAndNeverWithoutHaptics) {
    struct Case {
        const char* name;
        bool supported;
        bool on;
        std::vector<HapticKind> played;
    };
    const Case cases[] = {
        {"on", true, true, {HapticKind::Selection, HapticKind::Success}},
        {"off", true, false, {}},
        {"on without haptics", false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore store;
        // On and off are set through the configured default with an empty store, so this test does
        // not depend on moving the switch.
        GameplaySession world(store,
                              WithPreferences({.defaultVibrationOn = c.on, .hapticsSupported = c.supported}));
        world.Vibrate(HapticKind::Selection);
        world.Vibrate(HapticKind::Success);
        EXPECT_EQ(world.haptics.played, c.played);
    }
}

TEST(VibrationPreference, SwitchingVibrationOffStopsTheNextRequests) {
    MemorySettingsStore store;
    GameplaySession world(store, WithPreferences({.defaultVibrationOn = true}));
    world.Vibrate(HapticKind::Warning);
    // True switches vibration off. The second warning is dropped, which leaves one entry from
    // before the switch.
    world.Toggle("ToggleVibration").SendMessage(true);
    world.Vibrate(HapticKind::Warning);
    EXPECT_THAT(world.haptics.played, ElementsAre(HapticKind::Warning));
}

}  // namespace
