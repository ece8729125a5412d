// The theme cycle: what the first run stores, how a new scenery draws the next theme, how a
// cycle restarts, what stored values are trusted, and the fixed choices of the settings.
#include "core/rx/subjects/Subject.h"
#include "core/rx/testing/Recorder.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "features/themes/ThemeChangedStream.h"
#include "features/themes/ThemeChoiceStream.h"
#include "game/flow/ViewConstants.h"
#include "game/look/Palette.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/User.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

namespace Rx = Velmo::Common::Rx;
using ::testing::ElementsAre;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Theme::ThemeChangedStream;
using Velmo::Theme::ThemeChoice;
using Velmo::Theme::ThemeCollection;
using Velmo::Theme::ThemeDefinition;

// Tests push log-ins through the public subject, and the stream under test subscribes as it would
// to the real source.
class LoggedUsers final : public Velmo::Common::User::IUserLoggedStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<std::shared_ptr<Velmo::Common::User::User>> observer) override {
        return subject.Subscribe(std::move(observer));
    }
    Rx::Subject<std::shared_ptr<Velmo::Common::User::User>> subject;
};

class ViewChanges final : public Velmo::ViewManager::IViewChangedStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<Velmo::ViewManager::ViewChangeData> observer) override {
        return subject.Subscribe(std::move(observer));
    }
    // Only the first field varies between calls. It is the view that decides whether a theme is
    // drawn.
    void Enter(int view) { subject.OnNext({view, ViewConstants::Gameboard, ""}); }
    Rx::Subject<Velmo::ViewManager::ViewChangeData> subject;
};

// The colours are the same in every test theme, so the name is what tells them apart.
ThemeDefinition Named(const std::string& name) {
    ThemeDefinition theme = Velmo::Theme::Palette::Classic();
    theme.name = name;
    return theme;
}

// The name holds the index, so "t2" is themes.collections[2]. The two fixed themes stay outside
// the cycle, and a count of 0 leaves the cycle empty while they still exist.
ThemeCollection Themes(int count) {
    ThemeCollection themes;
    for (int i = 0; i < count; ++i) themes.collections.push_back(Named("t" + std::to_string(i)));
    themes.dark = Named("night");
    themes.colorBlind = Named("clear");
    return themes;
}

// One run of the game over `store`: the stream as the scene's container starts it.
struct ThemeRun {
    // The fixed seed makes the draws repeat from run to run. Tests that try many seeds call
    // SeedRandom again before the draw they check. The recorder subscribes last, once the stream
    // is set up.
    ThemeRun(Velmo::Engine::ISettingsStore& store, int themeCount)
        : prefs(store), themes(Themes(themeCount)) {
        stream.Init(themes, users, views, choices, disposable);
        stream.SeedRandom(7);
        stream.Subscribe(shown.AsObserver());
    }
    // The subscriptions end here, in the destructor's body, while the streams they belong to still
    // exist.
    ~ThemeRun() { disposable.Dispose(); }
    // The stream only counts log-ins: who logged in does not matter.
    void LogIn() { users.subject.OnNext(nullptr); }
    // Gives the latest theme emitted, or an empty name when there has been none.
    std::string Shown() const { return shown.Values().empty() ? "" : shown.Values().back().name; }

    PlayerPrefsStream prefs;
    ThemeCollection themes;
    LoggedUsers users;
    ViewChanges views;
    Velmo::Theme::ThemeChoiceStream choices;
    Rx::CompositeDisposable disposable;
    ThemeChangedStream stream;
    Rx::Testing::Recorder<ThemeDefinition> shown;
};

TEST(ThemeChangedStream, TheFirstRunShowsThemeZeroAndStoresIt) {
    Velmo::Engine::MemorySettingsStore store;
    ThemeRun run(store, 4);
    run.LogIn();
    EXPECT_EQ(run.Shown(), "t0");
    // The fallbacks -1 and "?" differ from the expected values, so a key that was never written
    // fails the check.
    EXPECT_EQ(store.GetInt(PersistedKeys::LastTheme, -1), 0);
    EXPECT_EQ(store.GetString(PersistedKeys::UsedThemes, "?"), "0");
}

TEST(ThemeChangedStream, EachNewSceneryDrawsAThemeNotShownInTheCycleAndARestartKeepsIt) {
    Velmo::Engine::MemorySettingsStore store;
    std::set<std::string> seen;
    {
        ThemeRun run(store, 4);
        run.LogIn();
        seen.insert(run.Shown());
        // Theme 0 and three draws use up all four themes, so any repeat would leave the set with
        // fewer than four names.
        for (int i = 0; i < 3; ++i) {
            run.views.Enter(ViewConstants::NewScenary);
            seen.insert(run.Shown());
        }
        // Entering the board changes the view without drawing, so the number of emitted themes
        // stays at four.
        run.views.Enter(ViewConstants::Gameboard);
        EXPECT_EQ(run.shown.Values().size(), 4U) << "only the new-scenery view draws";
        EXPECT_EQ(seen.size(), 4U) << "no theme comes twice in one cycle";
        EXPECT_EQ(store.GetString(PersistedKeys::UsedThemes, ""),
                  ThemeChangedStream::JoinIndices(run.stream.UsedThemes()));
    }
    // The first run has ended with its block, so only the store carries the theme over to the next
    // run.
    const int last = store.GetInt(PersistedKeys::LastTheme, -1);
    ThemeRun restarted(store, 4);
    restarted.LogIn();
    EXPECT_EQ(restarted.Shown(), "t" + std::to_string(last));
    // The restart shows the stored theme again without drawing, so the used list still holds the
    // same four entries.
    EXPECT_EQ(restarted.stream.UsedThemes().size(), 4U);
}

// With three themes and "0,2,1" stored, the cycle is complete. The next draw starts a new list
// with theme 1, the one just shown, and picks from the others, which leaves "1,0" or "1,2". Trying
// 20 seeds makes a lucky pass unlikely.
TEST(ThemeChangedStream, ANewCycleKeepsTheThemeJustShownOutOfTheFirstDraw) {
    for (int seed = 0; seed < 20; ++seed) {
        Velmo::Engine::MemorySettingsStore store;
        store.SetInt(PersistedKeys::LastTheme, 1);
        store.SetString(PersistedKeys::UsedThemes, "0,2,1");
        ThemeRun run(store, 3);
        run.stream.SeedRandom(seed);
        // A new scenery draws even without a log-in, so the test reads Current instead of the
        // emitted themes.
        run.views.Enter(ViewConstants::NewScenary);
        ASSERT_EQ(run.stream.UsedThemes().size(), 2U);
        EXPECT_EQ(run.stream.UsedThemes()[0], 1);
        EXPECT_NE(run.stream.Current(), 1) << "seed " << seed;
        EXPECT_EQ(store.GetString(PersistedKeys::UsedThemes, ""),
                  "1," + std::to_string(run.stream.Current()));
    }
}

// Theme 0 is the exception to the rule above: after "2,1,0" the new list does not begin with 0, so
// it holds just the drawn theme, and that may be 0 again.
TEST(ThemeChangedStream, ACycleEndingOnThemeZeroStartsEmptySoThemeZeroMayComeAgain) {
    bool zeroAgain = false;
    // The loop ends at the first seed that draws 0. With even draws from three themes, 40 misses
    // in a row would be a chance of about one in ten million.
    for (int seed = 0; seed < 40 && !zeroAgain; ++seed) {
        Velmo::Engine::MemorySettingsStore store;
        store.SetInt(PersistedKeys::LastTheme, 0);
        store.SetString(PersistedKeys::UsedThemes, "2,1,0");
        ThemeRun run(store, 3);
        run.stream.SeedRandom(seed);
        run.views.Enter(ViewConstants::NewScenary);
        ASSERT_EQ(run.stream.UsedThemes().size(), 1U) << "the used list started empty";
        zeroAgain = run.stream.Current() == 0;
    }
    EXPECT_TRUE(zeroAgain);
}

TEST(ThemeChangedStream, WithOneThemeEveryNewSceneryShowsItAgain) {
    Velmo::Engine::MemorySettingsStore store;
    ThemeRun run(store, 1);
    run.LogIn();
    for (int i = 0; i < 3; ++i) run.views.Enter(ViewConstants::NewScenary);
    // One emission for the log-in and one for each of the three sceneries: a repeated theme is
    // emitted again, not held back.
    ASSERT_EQ(run.shown.Values().size(), 4U);
    for (const auto& theme : run.shown.Values()) EXPECT_EQ(theme.name, "t0");
    EXPECT_EQ(store.GetString(PersistedKeys::UsedThemes, ""), "0");
}

TEST(ThemeChangedStream, StoredValuesThatAreNotThemesAreDroppedOrRedrawn) {
    Velmo::Engine::MemorySettingsStore store;
    store.SetInt(PersistedKeys::LastTheme, 9);
    // Of these entries only 1 and 2 are kept: "x" and the empty entry are not numbers, and -4 and
    // 17 are not indices of the three themes.
    store.SetString(PersistedKeys::UsedThemes, "1,x,,2,-4,17");
    // The capture must exist before the run, because the warning is logged while the run is being
    // constructed.
    Velmo::Engine::LogCapture log;
    ThemeRun run(store, 3);
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Warning, "Stored theme 9"));
    EXPECT_GE(run.stream.Current(), 0);
    EXPECT_LT(run.stream.Current(), 3);
    // Theme 9 is replaced by a drawn one, which is added to the entries that were kept, and the
    // stored last theme is corrected to match.
    EXPECT_THAT(run.stream.UsedThemes(), ElementsAre(1, 2, run.stream.Current()));
    EXPECT_EQ(store.GetInt(PersistedKeys::LastTheme, -1), run.stream.Current());
}

TEST(ThemeChangedStream, AFixedChoiceOverridesTheCycleWhichGoesOnBehindIt) {
    Velmo::Engine::MemorySettingsStore store;
    Velmo::Engine::LogCapture log;
    ThemeRun run(store, 3);
    run.LogIn();
    EXPECT_TRUE(log.Contains("theme 0 t0"));

    // Choose is static, yet the run's stream reacts at once: the new theme is emitted and the
    // choice is stored within the call.
    Velmo::Theme::ThemeChoiceStream::Choose(ThemeChoice::Dark);
    EXPECT_EQ(run.Shown(), "night");
    EXPECT_EQ(store.GetInt(PersistedKeys::ThemeChoice, -1), 1);
    EXPECT_TRUE(log.Contains("theme dark night"));
    run.views.Enter(ViewConstants::NewScenary);
    EXPECT_EQ(run.Shown(), "night") << "new scenery does not replace a fixed choice";
    // The cycle has moved on although nothing of it was shown. The drawn index is kept to check
    // what comes back when the choice is automatic again.
    const int drawn = run.stream.Current();
    EXPECT_NE(drawn, 0);

    Velmo::Theme::ThemeChoiceStream::Choose(ThemeChoice::ColorBlind);
    EXPECT_EQ(run.Shown(), "clear");
    Velmo::Theme::ThemeChoiceStream::Choose(ThemeChoice::Automatic);
    EXPECT_EQ(run.Shown(), "t" + std::to_string(drawn)) << "automatic shows where the cycle is";
}

TEST(ThemeChangedStream, AStoredChoiceThatIsNotOneReadsAsAutomatic) {
    Velmo::Engine::MemorySettingsStore store;
    // The value 7 matches no choice, so the run must behave as if none had been stored and show
    // the cycle's theme.
    store.SetInt(PersistedKeys::ThemeChoice, 7);
    ThemeRun run(store, 2);
    run.LogIn();
    EXPECT_EQ(run.Shown(), "t0");
}

TEST(ThemeChangedStream, LateSubscribersGetTheCurrentThemeAtOnce) {
    Velmo::Engine::MemorySettingsStore store;
    ThemeRun run(store, 3);
    run.LogIn();
    run.views.Enter(ViewConstants::NewScenary);
    Rx::Testing::Recorder<ThemeDefinition> late;
    run.stream.Subscribe(late.AsObserver());
    // Two themes have been emitted by now, but a late subscriber gets only the current one and not
    // the history.
    ASSERT_EQ(late.Values().size(), 1U);
    EXPECT_EQ(late.Values()[0].name, run.Shown());
}

// An empty cycle is a valid state: a log-in and a new scenery must pass without an emission, a
// stored index or a logged error.
TEST(ThemeChangedStream, WithNoThemeItNeverEmitsNorStoresAnything) {
    Velmo::Engine::MemorySettingsStore store;
    Velmo::Engine::LogCapture log;
    ThemeRun run(store, 0);
    run.LogIn();
    run.views.Enter(ViewConstants::NewScenary);
    EXPECT_TRUE(run.shown.Values().empty());
    EXPECT_FALSE(store.HasKey(PersistedKeys::LastTheme));
    EXPECT_FALSE(log.Contains(Velmo::Engine::LogLevel::Error, "")) << log.AllText();
}

TEST(ThemeChangedStream, IndicesAreJoinedAndSplitAtCommas) {
    EXPECT_EQ(ThemeChangedStream::JoinIndices({0, 3, 1}), "0,3,1");
    EXPECT_EQ(ThemeChangedStream::JoinIndices({}), "");
    EXPECT_THAT(ThemeChangedStream::SplitIndices("0,3,1"), ElementsAre(0, 3, 1));
    EXPECT_THAT(ThemeChangedStream::SplitIndices(""), ElementsAre());
    // An entry counts only if all of it is a number: " 5" fails for its leading space, "6b" for
    // the trailing letter and "a" altogether. The entries around them are kept in order.
    EXPECT_THAT(ThemeChangedStream::SplitIndices("4, 5,a,6b,7"), ElementsAre(4, 7));
}

}  // namespace
