// The rating prompt: due at levels reached at the first attempt by its configured rule, counted
// only when presented, and never due again once answered, also after a restart.
#include "core/di/Container.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/rx/subjects/BehaviorSubject.h"
#include "core/rx/subjects/Subject.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "features/rating/PresentRatingPopup.h"
#include "features/rating/api/RatingInstaller.h"
#include "game/config/streams/IRatingConfigStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "tests/support/TempDir.h"
#include "ui/popups/IPresentingPopupStream.h"
#include "ui/popups/PopupWaitingQueueStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Velmo::Engine;
using Rating::PresentRatingPopup;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Common::LevelDesign::LevelStartData;
namespace Rx = Velmo::Common::Rx;

namespace {

// Feeds level starts into the prompt. It is backed by a plain subject, so a level initialized
// before the prompt has subscribed is lost; the container must be built first.
class TestLevels final : public ILevelInitializedStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<LevelStartData> observer) override {
        return _levels.Subscribe(std::move(observer));
    }
    void Initialize(int levelIndex, int nbTry) {
        LevelStartData level;
        level.Level.levelIndex = levelIndex;
        level.NbTry = nbTry;
        _levels.OnNext(level);
    }

private:
    Rx::Subject<LevelStartData> _levels;
};

// Holds a current configuration from the start, a default one, and replays it to a new subscriber.
// The last test uses a plain subject instead to get a time without any configuration.
class TestRatingConfig final : public IRatingConfigStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<RatingConfig> observer) override {
        return _config.Subscribe(std::move(observer));
    }
    void Publish(RatingConfig config) { _config.OnNext(config); }

private:
    Rx::BehaviorSubject<RatingConfig> _config{RatingConfig{}};
};

class TestPresenting final : public Popups::IPresentingPopupStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<Popups::PopupData> observer) override {
        return _shown.Subscribe(std::move(observer));
    }
    void Show(const Popups::PopupData& popup) { _shown.OnNext(popup); }

private:
    Rx::Subject<Popups::PopupData> _shown;
};

// The same value is bound in the container and searched for in the queue. Queued and Consume find
// the record by its value, so the two uses must stay equal.
const Popups::PopupData RatePopup{"Rating", 0, 1, 0, true, Velmo::ViewManager::ViewManager::Action::Click};

// The rating prompt composed as the game's popup bindings compose it, with the real waiting
// queue, over the settings store it is given.
struct RatingWorld {
    RatingWorld(ISettingsStore& store, RatingConfig rating) : prefs(store) {
        auto& object = scene.CreateObject("RateButton");
        object.AddComponent<RectTransform>();
        rateButton = &object.AddComponent<Button>();
        // Set before Install, since the installer is handed over with its buttons already in it.
        installer.buttons = {rateButton};
        container.Bind<ILevelInitializedStream>().FromInstance(levels);
        container.Bind<IRatingConfigStream>().FromInstance(config);
        container.Bind<Popups::IPresentingPopupStream>().FromInstance(presenting);
        // NonLazy makes Build create the queue, so it is listening before the first level is sent
        // even if nobody has resolved it.
        container.BindInterfacesTo<Popups::PopupWaitingQueueStream>().AsSingle().NonLazy();
        container.BindInstance(Popups::PopupData(RatePopup)).WithId("RatePopupDataId");
        container.Install(installer);
        container.Build();
        queue = &container.Resolve<Popups::IPopupWaitingQueueStream>();
        // Keeps `waiting` equal to the last list the queue published. The callback holds a pointer
        // to this object, so a world must stay where it was built and not be copied or moved.
        _disposable.Add(
            queue->Subscribe([this](const std::vector<Popups::PopupData>& list) { waiting = list; }));
        // Published after the build, replacing the default configuration that the prompt may have
        // received on subscribing. No level has been sent yet, so the default cannot have made
        // anything due.
        config.Publish(rating);
    }
    ~RatingWorld() { container.Dispose(); }

    bool Queued() const { return std::find(waiting.begin(), waiting.end(), RatePopup) != waiting.end(); }
    // What the popup queue does when the board's space is ready: takes the record and shows it.
    bool PresentIfQueued() {
        // Consume can refuse, and then nothing is announced. Show is the step that makes a showing
        // count, so it must follow a successful Consume; a record that is only queued leaves the
        // stored values alone.
        if (!Queued() || !queue->Consume(RatePopup)) return false;
        presenting.Show(RatePopup);
        return true;
    }
    // Plays the levels from..to at the first attempt; the indices where the prompt was shown.
    std::vector<int> PlayAtFirstAttempt(int from, int to) {
        std::vector<int> shown;
        for (int index = from; index <= to; ++index) {
            // The second argument is the attempt number, and 1 lets the level qualify. The queue
            // is looked at straight after each level, so a reported index is the level that made
            // the prompt due.
            levels.Initialize(index, 1);
            if (PresentIfQueued()) shown.push_back(index);
        }
        return shown;
    }

    PlayerPrefsStream prefs;
    FrameLoop loop;
    Scene scene{"popups", loop};
    Button* rateButton = nullptr;
    TestLevels levels;
    TestRatingConfig config;
    TestPresenting presenting;
    Rating::RatingInstaller installer;
    Velmo::Common::DI::Container container;
    Popups::IPopupWaitingQueueStream* queue = nullptr;
    std::vector<Popups::PopupData> waiting;

private:
    Rx::CompositeDisposable _disposable;
};

// An absent key reads as 0, so tests that need to tell absent from 0 ask the store with HasKey
// instead.
int Stored(ISettingsStore& store, std::string_view key) {
    return store.HasKey(key) ? store.GetInt(key) : 0;
}

TEST(RatingPrompt, TheRuleReadsTheLastShowingAndTheCountStored) {
    // Minimum level 5, 10 levels between showings, at most 2 showings. After a showing at 5, level
    // 14 is 9 levels on and refused, while level 15 is exactly 10 on and due, so the distance is
    // inclusive.
    const RatingConfig config{5, 10, 2};
    const struct {
        std::optional<int> shownAt;
        std::optional<int> seen;
        int levelIndex;
        int nbTry;
        bool due;
    } cases[] = {
        {std::nullopt, std::nullopt, 5, 1, true},   // first showing at the minimum level
        {std::nullopt, std::nullopt, 4, 1, false},  // below the minimum level
        {std::nullopt, std::nullopt, 9, 0, true},   // a level entered for the first time
        {std::nullopt, std::nullopt, 9, 2, false},  // a level that needed a retry
        {5, 1, 14, 1, false},                       // too close to the last showing
        {5, 1, 15, 1, true},                        // rate levels after it
        {5, 2, 40, 1, false},                       // shown the most times already
        {-1, 1, 40, 1, false},                      // answered
        {-1, std::nullopt, 5, 1, false},            // answered before any showing was counted
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        // An empty optional leaves the key out altogether, which is the state of a new player and
        // differs from a stored 0.
        if (c.shownAt) store.SetInt(PresentRatingPopup::PrefsId, *c.shownAt);
        if (c.seen) store.SetInt(PresentRatingPopup::PrefsIdSeen, *c.seen);
        // IsCompatibleItem is given no store. Constructing this object is what makes the case's
        // store the current one, so it has to exist before the call although nothing else here
        // uses it.
        PlayerPrefsStream prefs{store};
        EXPECT_EQ(PresentRatingPopup::IsCompatibleItem(config, c.levelIndex, c.nbTry), c.due)
            << c.shownAt.value_or(0) << " " << c.seen.value_or(0) << " level " << c.levelIndex << " try "
            << c.nbTry;
    }
    MemorySettingsStore store;
    PlayerPrefsStream prefs{store};
    // A rate of 0 does not lift the minimum level: 4 is still below 5.
    EXPECT_FALSE(PresentRatingPopup::IsCompatibleItem({5, 0, 3}, 4, 1));
    // One showing of the three allowed is recorded. Level 500 is 495 levels later, so neither the
    // maximum nor the distance explains the refusal, only the rate of 0.
    store.SetInt(PresentRatingPopup::PrefsId, 5);
    store.SetInt(PresentRatingPopup::PrefsIdSeen, 1);
    EXPECT_FALSE(PresentRatingPopup::IsCompatibleItem({5, 0, 3}, 500, 1)) << "rate 0: never a second time";
}

TEST(RatingPrompt, ShowsAtTheMinimumLevelThenRateLevelsLaterAndNeverMoreThanConfigured) {
    MemorySettingsStore store;
    RatingWorld world(store, {5, 10, 2});
    // Shown at 5, then at 5 + 10 = 15. Level 25 would be next by distance, but the maximum of 2
    // has been reached, and the run to 60 shows that it stays so.
    EXPECT_EQ(world.PlayAtFirstAttempt(0, 60), (std::vector<int>{5, 15}));
    EXPECT_EQ(Stored(store, PresentRatingPopup::PrefsId), 15);
    EXPECT_EQ(Stored(store, PresentRatingPopup::PrefsIdSeen), 2);
}

TEST(RatingPrompt, WithRateZeroItShowsExactlyOnce) {
    MemorySettingsStore store;
    // The maximum of 5 leaves room for more showings, so the single one at level 3 is due to the
    // rate of 0.
    RatingWorld world(store, {3, 0, 5});
    EXPECT_EQ(world.PlayAtFirstAttempt(0, 80), std::vector<int>{3});
}

TEST(RatingPrompt, ALevelThatNeededARetryDoesNotBringIt) {
    MemorySettingsStore store;
    RatingWorld world(store, {5, 10, 2});
    // Level 5 is the minimum level and nothing is stored, so the attempt number is the sole reason
    // for not queuing. Both a second and a third attempt are tried.
    world.levels.Initialize(5, 2);
    EXPECT_FALSE(world.Queued());
    world.levels.Initialize(5, 3);
    EXPECT_FALSE(world.Queued());
}

TEST(RatingPrompt, ADuePromptThatIsNeverPresentedDoesNotCountAsShown) {
    MemorySettingsStore store;
    RatingWorld world(store, {5, 10, 2});
    world.levels.Initialize(5, 1);
    // Level 6 is due as well, because the prompt queued at 5 was not presented and so no last
    // showing is on record. The queue must still hold a single entry.
    world.levels.Initialize(6, 1);
    EXPECT_TRUE(world.Queued());
    EXPECT_EQ(std::count(world.waiting.begin(), world.waiting.end(), RatePopup), 1) << "queued once";
    EXPECT_FALSE(store.HasKey(PresentRatingPopup::PrefsId));
    EXPECT_FALSE(store.HasKey(PresentRatingPopup::PrefsIdSeen));
}

TEST(RatingPrompt, OnceAnsweredItLeavesTheQueueAndIsNeverDueAgainWhateverTheConfiguration) {
    MemorySettingsStore store;
    RatingWorld world(store, {5, 10, 3});
    world.levels.Initialize(5, 1);
    ASSERT_TRUE(world.PresentIfQueued());
    // Level 15 is 10 after the showing at 5, so a second prompt is due and is left waiting. The
    // answer then has to remove a record that is already in the queue, besides blocking later
    // ones.
    world.levels.Initialize(15, 1);
    ASSERT_TRUE(world.Queued());
    world.rateButton->Click();
    EXPECT_FALSE(world.Queued());
    EXPECT_EQ(Stored(store, PresentRatingPopup::PrefsId), -1);
    // About the loosest rule possible: minimum 0, rate 1, up to 1000 showings. The stored -1 must
    // be recognized as the answer and not used as a level, since level 16 is 17 past -1 and would
    // pass the distance check.
    world.config.Publish({0, 1, 1000});
    EXPECT_TRUE(world.PlayAtFirstAttempt(16, 200).empty());
}

TEST(RatingPrompt, TheAnswerAndTheShowingsHoldAcrossARestart) {
    Velmo::Testing::TempDir dir;
    {
        // The world is declared after the store and so destroyed before it. The block closes both
        // before the next one opens the same directory, which is what makes this a restart.
        SqliteSettingsStore store(dir.Path());
        RatingWorld world(store, {5, 10, 3});
        EXPECT_EQ(world.PlayAtFirstAttempt(0, 5), std::vector<int>{5});
    }
    {
        SqliteSettingsStore store(dir.Path());
        RatingWorld world(store, {5, 10, 3});
        EXPECT_TRUE(world.PlayAtFirstAttempt(6, 14).empty()) << "the showing at 5 was kept";
        // 15 is 10 levels after the stored showing at 5. Presenting it raises the count to 2, and
        // the click then replaces the stored level with -1.
        world.levels.Initialize(15, 1);
        ASSERT_TRUE(world.PresentIfQueued());
        world.rateButton->Click();
    }
    SqliteSettingsStore store(dir.Path());
    EXPECT_EQ(store.GetInt(PresentRatingPopup::PrefsId), -1);
    // The answer overwrites the level but keeps the count. With 2 of 3 showings used, the maximum
    // would still allow one more, so the silence in the last run comes from the answer.
    EXPECT_EQ(store.GetInt(PresentRatingPopup::PrefsIdSeen), 2);
    RatingWorld world(store, {5, 10, 3});
    EXPECT_TRUE(world.PlayAtFirstAttempt(16, 100).empty()) << "answered before the restart";
}

TEST(RatingPrompt, ALevelBeforeAnyConfigurationIsDropped) {
    MemorySettingsStore store;
    PlayerPrefsStream prefs{store};
    TestLevels levels;
    Rx::Subject<RatingConfig> config;
    // Forwards to a subject that holds no value, so a subscriber gets nothing until the test
    // publishes. TestRatingConfig could not show this, because it replays a default.
    struct LateConfig final : IRatingConfigStream {
        Rx::Subject<RatingConfig>* subject;
        Rx::Disposable Subscribe(Rx::Observer<RatingConfig> observer) override {
            return subject->Subscribe(std::move(observer));
        }
    } late;
    // The pointer has no initial value, so it must be assigned before Init is given the stream to
    // subscribe to.
    late.subject = &config;
    PresentRatingPopup due;
    due.Init(levels, late);
    int emitted = 0;
    auto subscription =
        static_cast<Rating::IPresentRatingPopup&>(due).Subscribe([&emitted](Rx::Unit) { ++emitted; });
    // Level 10 would be due under the rule published below, but it is not kept for later. Had it
    // been, the final count would be 2 and not 1.
    levels.Initialize(10, 1);
    EXPECT_EQ(emitted, 0);
    config.OnNext({5, 10, 2});
    levels.Initialize(10, 1);
    EXPECT_EQ(emitted, 1);
    subscription.Dispose();
}

}  // namespace
