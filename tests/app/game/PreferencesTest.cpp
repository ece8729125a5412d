// The settings screen's preferences as a player uses them, headless: switches and the language
// panel tapped at their screen positions, then the game started again on the same data folder.
#include "app/scenes/game/GameServices.h"
#include "core/di/Container.h"
#include "engine/audio/AudioDevice.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/flow/ViewConstants.h"
#include "game/user/User.h"
#include "tests/app/game/GameSession.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"
#include "ui/widgets/LocalizedLabel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

using namespace Velmo::Engine;

namespace {

// Expected wording is read from the source tree's own translation tables, so rewording a
// translation there needs no change to the tests that go through ReadText.
const std::filesystem::path kTables = std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n";

// One start of the game on a data folder, driven through taps.
class PreferencesSession : public GameSession {
public:
    // The folder belongs to the test, which declares it before the session so that it outlives it.
    // Two sessions built in turn on one folder stand for two starts of the same installation.
    explicit PreferencesSession(const std::filesystem::path& dataDir)
        : GameSession({.dataDir = dataDir, .recipe = {.headless = false}}) {}

    // Answers consent on a first launch, waits for the start screen and opens the settings.
    bool OpenSettings(bool firstLaunch) {
        // Both ways return null on failure, which becomes false here so that the test can stop on
        // it. Passing false also serves to reopen the settings within one session, once the start
        // screen is back.
        if ((firstLaunch ? EnterGame() : ReachStartScreen()) == nullptr) return false;
        return TapUntilShown("SplashView/SettingsButton", ViewConstants::Settings);
    }
    // Whether the switch of a settings row shows its on side.
    bool SwitchOn(std::string_view row) {
        // `row` must name an existing row whose Toggle carries a Slider, as both lookups are used
        // directly. "SoundRow" leads to SettingsView/Content/SoundRow/Toggle.
        const auto* slider =
            Object(fmt::format("SettingsView/Content/{}/Toggle", row))->GetComponent<Slider>();
        // The switch is a slider, so its side is read from the handle's position: above the middle
        // is on, and exactly 0.5 still counts as off.
        return slider->NormalizedValue() > 0.5F;
    }
    // Looked up in the running game's container on each call, so it needs a game that has started.
    Localization& Languages() { return runtime.Game()->container->Resolve<Localization>(); }
};

// A term such as "Consent/Title" is one flat key, slash included, not a path into nested objects.
// A missing table or term throws, so it ends the test instead of comparing against an empty text.
std::string ReadText(const std::string& code, const std::string& term) {
    std::ifstream file(kTables / (code + ".json"));
    return nlohmann::json::parse(file).at(term).get<std::string>();
}

// A first launch speaks the desktop's language from the consent question on, and keeps it as
// the new player's; a later start on another desktop keeps the player's.
TEST(Preferences, AFirstLaunchOnAFrenchDesktopAsksInFrenchAndTheLanguageStays) {
    // LANGUAGE usually takes precedence over LANG, so it is taken out of the way for the French
    // LANG to decide.
    const Velmo::Testing::ScopedEnvironment language("LANGUAGE", nullptr);
    const Velmo::Testing::ScopedEnvironment lang("LANG", "fr_FR.UTF-8");
    Velmo::Testing::TempDir data;
    {
        // The inner block ends the first run before the second one opens the same folder.
        PreferencesSession first(data.Path());
        // The heading has to be read before consent is accepted, while the question is still on
        // screen.
        ASSERT_NE(first.WaitForConsent(), nullptr);
        EXPECT_EQ(first.Object("LoadingCanvas/ConsentPanel/Heading")->GetComponent<Label>()->Text(),
                  ReadText("fr", "Consent/Title"));
        ASSERT_TRUE(first.AcceptConsent());
        ASSERT_NE(first.ReachStartScreen(), nullptr);
        EXPECT_EQ(first.Languages().CurrentLanguageCode(), "fr");
    }
    // LANG is still French here, but LANGUAGE goes before it. A start that ignored the stored
    // language would therefore come up in German, and "fr" below can be credited to the player's
    // own setting.
    const Velmo::Testing::ScopedEnvironment german("LANGUAGE", "de");
    PreferencesSession second(data.Path());
    ASSERT_NE(second.ReachStartScreen(), nullptr);
    EXPECT_EQ(second.Languages().CurrentLanguageCode(), "fr");
}

TEST(Preferences, TheSwitchesAndTheLanguageAreWrittenAtOnceAndShownAsStoredOnTheNextStart) {
    Velmo::Testing::TempDir data;
    {
        PreferencesSession first(data.Path());
        ASSERT_TRUE(first.OpenSettings(true));
        // The starting sides are checked before any tap, because a tap only flips a switch. On,
        // off, on, on here must come back as off, on, off, off on the second start.
        EXPECT_TRUE(first.SwitchOn("SoundRow"));
        EXPECT_FALSE(first.SwitchOn("VibrationRow")) << "vibration is off by default on this platform";
        EXPECT_TRUE(first.SwitchOn("ConsentRow")) << "consent was just accepted";
        EXPECT_TRUE(first.SwitchOn("UsageRow")) << "usage statistics are shared until switched off";

        ASSERT_TRUE(first.Tap("SettingsView/Content/SoundRow/Toggle"));
        // The volume is global to the audio system and not held by the session. Zero is exact in
        // floating point, so a plain comparison will do.
        EXPECT_EQ(AudioSystem::GlobalVolume(), 0.0F) << "sound goes off at once";
        ASSERT_TRUE(first.Tap("SettingsView/Content/VibrationRow/Toggle"));
        ASSERT_TRUE(first.Tap("SettingsView/Content/ConsentRow/Toggle"));
        ASSERT_TRUE(first.Tap("SettingsView/Content/UsageRow/Toggle"));
        ASSERT_TRUE(first.Tap("SettingsView/Content/LanguageButton"));
        ASSERT_TRUE(first.Tap("SettingsView/LanguagePanel/Card/ButtonFrench"));
        EXPECT_EQ(first.Languages().CurrentLanguageCode(), "fr");
        EXPECT_FALSE(first.Object("SettingsView/LanguagePanel")->ActiveInHierarchy())
            << "a choice closes the panel";
    }
    // The muted volume would outlive the first session. Setting it back to full means that the
    // zero expected after the second start can only come from the stored switch.
    AudioSystem::SetGlobalVolume(1);

    PreferencesSession second(data.Path());
    // Consent was switched off again in the first run, so this also shows that a withdrawn consent
    // still counts as an answer.
    ASSERT_TRUE(second.OpenSettings(false)) << "consent was answered: no question on the next start";
    EXPECT_FALSE(second.SwitchOn("SoundRow"));
    EXPECT_EQ(AudioSystem::GlobalVolume(), 0.0F) << "the stored choice mutes the game from the start";
    EXPECT_TRUE(second.SwitchOn("VibrationRow"));
    EXPECT_FALSE(second.SwitchOn("ConsentRow"));
    EXPECT_FALSE(second.SwitchOn("UsageRow"));
    EXPECT_EQ(second.Languages().CurrentLanguageCode(), "fr");
    // The title is checked besides the language code, because the code alone would not show that
    // the view's labels were filled from the French table.
    EXPECT_EQ(second.Object("SettingsView/TopBar/Title")->GetComponent<Label>()->Text(),
              ReadText("fr", "Settings/Title"));
    // The button names the language in that language itself, so the text is spelled out here and
    // not looked up by term.
    EXPECT_EQ(second.Object("SettingsView/Content/LanguageButton/Value")->GetComponent<Label>()->Text(),
              "Français");
    // The panel is opened again because its buttons should mark the stored language on a fresh
    // start, not just after a choice.
    ASSERT_TRUE(second.Tap("SettingsView/Content/LanguageButton"));
    const auto* french =
        second.Object("SettingsView/LanguagePanel/Card/ButtonFrench")->GetComponent<Button>();
    const auto* english =
        second.Object("SettingsView/LanguagePanel/Card/ButtonEnglish")->GetComponent<Button>();
    EXPECT_FALSE(french->Interactable()) << "the language in use cannot be chosen again";
    EXPECT_TRUE(english->Interactable());
    // Later tests in the same process share the global volume and should not start muted.
    AudioSystem::SetGlobalVolume(1);
}

// Every text of the English table that another language says differently.
std::set<std::string> EnglishOnlyTexts(const std::string& code) {
    std::ifstream en(kTables / "en.json");
    std::ifstream other(kTables / (code + ".json"));
    const auto english = nlohmann::json::parse(en);
    const auto translated = nlohmann::json::parse(other);
    std::set<std::string> texts;
    // Texts are compared term by term. A term missing from the other table reads as "" there, so
    // its English text is collected, while a text that both languages spell alike is left out and
    // may appear on a label. If two terms share an English text, one differing translation is
    // enough to collect it.
    for (const auto& [term, text] : english.items())
        if (translated.value(term, "") != text.get<std::string>()) texts.insert(text.get<std::string>());
    return texts;
}

// Labels are checked in two ways: none, hidden ones included, may still show an English text that
// German words differently, and the visible ones tied to a term must show exactly that term's
// German text.
TEST(Preferences, ALanguageChangeRewritesEveryLabelOfTheGameScene) {
    Velmo::Testing::TempDir data;
    PreferencesSession run(data.Path());
    ASSERT_TRUE(run.OpenSettings(true));
    ASSERT_TRUE(run.Tap("SettingsView/Content/LanguageButton"));
    ASSERT_TRUE(run.Tap("SettingsView/LanguagePanel/Card/ButtonGerman"));
    ASSERT_EQ(run.Languages().CurrentLanguageCode(), "de");

    const auto englishOnly = EnglishOnlyTexts("de");
    std::size_t labels = 0;
    Scene& scene = run.runtime.Scenes().Active();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        // The `true` takes in inactive objects too, so views that are not open at the moment of
        // the change are covered as well.
        for (const Label* label : scene.Root(i).GetComponentsInChildren<Label>(true)) {
            ++labels;
            // The whole text has to equal a table entry to be caught, so a label that puts a
            // number into its text passes this check unnoticed.
            EXPECT_FALSE(englishOnly.contains(label->Text()))
                << label->Owner().Name() << ": " << label->Text();
            const auto* term = label->Owner().GetComponent<LocalizedLabel>();
            // Only visible labels are held to their exact term. A hidden one has to pass just the
            // check above.
            if (term != nullptr && label->Owner().ActiveInHierarchy()) {
                EXPECT_EQ(label->Text(), ReadText("de", term->Term())) << term->Term();
            }
        }
    }
    // Without a lower bound the loop would also pass on a scene with hardly any labels in it.
    EXPECT_GT(labels, 20U);
    EXPECT_EQ(run.Object("SettingsView/Content/LanguageButton/Value")->GetComponent<Label>()->Text(),
              "Deutsch");
}

TEST(Preferences, ATapBesideTheLanguageCardClosesThePanelAndATapOnTheCardDoesNot) {
    Velmo::Testing::TempDir data;
    PreferencesSession run(data.Path());
    ASSERT_TRUE(run.OpenSettings(true));
    ASSERT_TRUE(run.Tap("SettingsView/Content/LanguageButton"));
    // The panel must be open before the next tap, or the check that it stays open would say
    // nothing about the card.
    ASSERT_TRUE(
        run.StepUntil([&run] { return run.Object("SettingsView/LanguagePanel")->ActiveInHierarchy(); }));
    // The title lies on the card, so its middle is a spot on the card that chooses no language.
    // This tap goes first because the next one closes the panel.
    run.Tap(PreferencesSession::Middle(*run.Object("SettingsView/LanguagePanel/Card/Title")));
    EXPECT_TRUE(run.Object("SettingsView/LanguagePanel")->ActiveInHierarchy());
    // Scaling the cover's middle by 0.1 moves the point close to the screen's origin: a middle of
    // (500, 900) would give (50, 90), still on the cover but beside the card.
    run.Tap(PreferencesSession::Middle(*run.Object("SettingsView/LanguagePanel/Cover")) * 0.1F);
    EXPECT_FALSE(run.Object("SettingsView/LanguagePanel")->ActiveInHierarchy());
    // Closing the panel this way must not choose a language, so the first launch's English stays.
    EXPECT_EQ(run.Languages().CurrentLanguageCode(), "en");
}

TEST(Preferences, TheBackKeyClosesTheLanguagePanelFirstAndThenLeavesTheSettings) {
    Velmo::Testing::TempDir data;
    PreferencesSession run(data.Path());
    ASSERT_TRUE(run.OpenSettings(true));
    ASSERT_TRUE(run.Tap("SettingsView/Content/LanguageButton"));
    ASSERT_TRUE(
        run.StepUntil([&run] { return run.Object("SettingsView/LanguagePanel")->ActiveInHierarchy(); }));
    run.PressBack();
    // A few frames pass before the checks, so that a single press that also left the settings
    // would have time to show.
    run.runtime.Loop().StepFrames(10);
    EXPECT_FALSE(run.Object("SettingsView/LanguagePanel")->ActiveInHierarchy());
    EXPECT_EQ(run.Shown(), ViewConstants::Settings);
    run.PressBack();
    ASSERT_TRUE(run.StepUntil([&run] { return run.Shown() == ViewConstants::Splash; }, 10));
    // The settings are opened a second time in the same run to show that the panel does not come
    // back open with them.
    ASSERT_TRUE(run.OpenSettings(false));
    EXPECT_FALSE(run.Object("SettingsView/LanguagePanel")->ActiveInHierarchy());
}

}  // namespace
