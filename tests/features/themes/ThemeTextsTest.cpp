// The theme's texts: the congratulation of a completed level, drawn again on each completion and
// each language change, and the theme button of the settings, which steps through the choices.
#include "core/di/Container.h"
#include "core/rx/subjects/BehaviorSubject.h"
#include "core/rx/subjects/Subject.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "features/themes/ThemeChoiceController.h"
#include "features/themes/ThemeChoiceStream.h"
#include "features/themes/api/TextCongratulationBehaviour.h"
#include "game/storage/PersistedKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::LevelStartData;

// A completion source the test fires by hand. The subject is a plain one and holds no value, so a
// new subscriber hears nothing until the next OnNext, and a test can look at the label before any
// completion.
class Completions final : public ILevelCompleteStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<LevelStartData> observer) override {
        return subject.Subscribe(std::move(observer));
    }
    Rx::Subject<LevelStartData> subject;
};

// The language source, fed by hand too, but over a BehaviorSubject: whoever subscribes gets "en"
// at once, with no OnNext from the test.
class Languages final : public Velmo::Common::User::IUserLanguageSelectedStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<std::string> observer) override {
        return subject.Subscribe(std::move(observer));
    }
    Rx::BehaviorSubject<std::string> subject{"en"};
};

// Built from the source directory that the build passes in, so the tests find the translations
// whatever directory they are run from.
std::filesystem::path Translations() {
    return std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n";
}

TEST(TextCongratulation, ShowsAMessageOfItsRangeAfterACompletionAndANewOneAfterALanguageChange) {
    Velmo::Engine::FrameLoop loop;
    Velmo::Engine::Scene scene{"texts", loop};
    Velmo::Engine::Localization localization(Translations());
    Completions completions;
    Languages languages;
    auto& label = scene.CreateObject("label").AddComponent<Velmo::Engine::Label>();
    auto& duplicate = scene.CreateObject("copy").AddComponent<Velmo::Engine::Label>();
    auto& congratulation = label.Owner().AddComponent<Velmo::Theme::Gameplay::TextCongratulationBehaviour>();
    congratulation._duplicateText = &duplicate;
    congratulation.Init(completions, languages, localization);
    congratulation.SeedRandom(5);
    // By now a subscriber has already been given "en", so the empty label below also shows that a
    // language alone draws nothing while no level is completed.
    loop.Step();
    EXPECT_EQ(label.Text(), "") << "nothing before a level is completed";

    // The message is drawn at random, so the test collects the texts numbered 0 to 4 and asks only
    // that the label shows one of them. Reordering the random draws does not break it.
    std::set<std::string> english;
    for (int i = 0; i < 5; ++i)
        english.insert(localization.GetTranslation("Theme/Congratulation/" + std::to_string(i)));
    completions.subject.OnNext(LevelStartData{});
    EXPECT_EQ(english.count(label.Text()), 1U) << label.Text();
    EXPECT_EQ(duplicate.Text(), label.Text());

    // The order matters: the localization is switched before the stream announces the language, so
    // a label redrawn on the announcement already reads French texts.
    localization.SetCurrentLanguage("fr");
    languages.subject.OnNext("fr");
    std::set<std::string> french;
    for (int i = 0; i < 5; ++i)
        french.insert(localization.GetTranslation("Theme/Congratulation/" + std::to_string(i)));
    EXPECT_EQ(french.count(label.Text()), 1U) << "a language change alone brings a message: " << label.Text();
}

TEST(TextCongratulation, ANumberWithoutAMessageShowsTheFallback) {
    Velmo::Engine::FrameLoop loop;
    Velmo::Engine::Scene scene{"texts", loop};
    Velmo::Engine::Localization localization(Translations());
    Completions completions;
    Languages languages;
    auto& label = scene.CreateObject("label").AddComponent<Velmo::Engine::Label>();
    auto& congratulation = label.Owner().AddComponent<Velmo::Theme::Gameplay::TextCongratulationBehaviour>();
    // No number in this range has a message of its own, so the expected text is the same whichever
    // is drawn and no seed is needed.
    congratulation._valueFrom = 40;
    congratulation._valueTo = 41;
    congratulation.Init(completions, languages, localization);
    loop.Step();
    completions.subject.OnNext(LevelStartData{});
    EXPECT_EQ(label.Text(), localization.GetTranslation("Theme/Congratulation/Fallback"));
}

TEST(ThemeChoiceController, EachPressStoresTheNextChoiceAndTheLabelNamesIt) {
    Velmo::Engine::MemorySettingsStore store;
    // Nothing below is given this object, yet it is the link to the store: the container knows
    // neither of them, and the choice still has to arrive in the store. It must outlive the
    // container's objects.
    Velmo::Common::PlayerPrefsStream prefs{store};
    Velmo::Engine::FrameLoop loop;
    Velmo::Engine::Scene scene{"settings", loop};
    Velmo::Engine::Localization localization(Translations());
    Languages languages;
    auto& button = scene.CreateObject("button").AddComponent<Velmo::Engine::Button>();
    auto& value = scene.CreateObject("value").AddComponent<Velmo::Engine::Label>();
    Velmo::Common::DI::Container container;
    container.BindInstance(button).WithId(Velmo::Theme::ThemeChoiceController::ButtonId);
    container.BindInstance(value).WithId(Velmo::Theme::ThemeChoiceController::ValueId);
    container.Bind<Velmo::Common::User::IUserLanguageSelectedStream>().FromInstance(languages);
    container.BindInstance(localization);
    // Nothing in the test resolves the stream or the controller, so NonLazy is what makes Build
    // create them and connect the button.
    container.BindInterfacesTo<Velmo::Theme::ThemeChoiceStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<Velmo::Theme::ThemeChoiceController>().AsSingle().NonLazy();
    container.Build();

    EXPECT_EQ(value.Text(), localization.GetTranslation("Theme/Automatic"));
    const char* expected[] = {"Theme/Dark", "Theme/ColorBlind", "Theme/Automatic"};
    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(button.Click());
        // The choice is stored as a number that wraps after three: the presses 0, 1 and 2 store 1,
        // 2 and 0. The default of -1 tells a missing entry from a stored 0, which is the automatic
        // choice.
        EXPECT_EQ(store.GetInt(Velmo::Common::PersistedKeys::ThemeChoice, -1), (press + 1) % 3);
        EXPECT_EQ(value.Text(), localization.GetTranslation(expected[press]));
    }
    localization.SetCurrentLanguage("de");
    // No press happens here. The third press brought the choice back to automatic, so the German
    // word for it is expected once the language is announced.
    languages.subject.OnNext("de");
    EXPECT_EQ(value.Text(), "Automatisch");
    container.Dispose();
}

}  // namespace
