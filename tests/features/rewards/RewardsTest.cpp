// The credits-reward and new-scenery steps on virtual time, driven through the view changes, the
// continue button and a video button double; the gauge toward the next reward; the video bonus
// label.
#include "core/config/ApplicationConfig.h"
#include "core/rx/Rx.h"
#include "core/rx/testing/Recorder.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "features/rewards/api/CreditsRewardEnded.h"
#include "features/rewards/api/NewScenaryEnded.h"
#include "features/rewards/api/RewardedBonusText.h"
#include "features/rewards/api/UserCreditsRewardProgressBarBehaviour.h"
#include "game/config/streams/IAdParametersConfigStream.h"
#include "game/config/streams/ICreditsRewardConfigStream.h"
#include "game/flow/IPostRewardVideoButton.h"
#include "game/flow/ViewConstants.h"
#include "game/user/CreditLedger.h"
#include "game/user/IUserProgressStream.h"
#include "game/user/User.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/widgets/FilledProgressBarPartBehavior.h"
#include "ui/widgets/ProgressBarBehaviour.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Rx = Velmo::Common::Rx;
using namespace Velmo::Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// In seconds. The waits in these tests are chosen around it: 200 ms is still inside a clip and 400
// ms is past its end.
constexpr float ClipLength = 0.25F;

class TestViews final : public Velmo::ViewManager::IViewChangedStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<Velmo::ViewManager::ViewChangeData> observer) override {
        return _changes.Subscribe(std::move(observer));
    }
    // The previous view is fixed to the end of the game, so tests vary the entered view alone. The
    // subject keeps nothing, and a step must be subscribed before the view is entered.
    void Enter(int view) { _changes.OnNext({view, ViewConstants::EndOfGame, "Auto"}); }

private:
    Rx::Subject<Velmo::ViewManager::ViewChangeData> _changes;
};

class TestVideoButton final : public IPostRewardVideoButton {
public:
    Rx::Observable<bool> OnPostRewardClickAsObservable(int amount) override {
        // Deferred, so the amount is recorded when somebody subscribes and not when the observable
        // is merely asked for. `requested` thus shows which offers really became active, one entry
        // per subscription.
        return Rx::Defer([this, amount] {
            requested.push_back(amount);
            return _outcomes.AsObservable();
        });
    }
    // Reaches the offers subscribed at this moment; an outcome sent while nobody listens is lost.
    void Finish(bool watched) { _outcomes.OnNext(watched); }
    std::vector<int> requested;

private:
    Rx::Subject<bool> _outcomes;
};

// A scene with the view's three clips, a continue button, and a player whose rewards reach the
// ledger.
struct RewardWorld {
    // Declared ahead of the player, so it exists before the first reward is received and is
    // destroyed after the player.
    Velmo::Common::User::CreditLedger ledger;
    FrameLoop loop;
    Scene scene{"rewards", loop};
    MemorySettingsStore store;
    Velmo::Common::PlayerPrefsStream prefs{store};
    Localization localization{std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n"};
    // Created in the constructor body, once the store and the localization are in place. It is
    // declared after both, so it is destroyed before them.
    std::unique_ptr<Velmo::Common::User::User> user;
    TestViews views;
    TestVideoButton video;
    AnimationPlayer* player = nullptr;
    Button* continueButton = nullptr;
    Rx::AnimationData entry, end, endBonus;
    CreditsRewardEnded ended;
    Rx::Testing::Recorder<Rx::Unit> endings;

    RewardWorld() {
        Velmo::Common::ApplicationConfig config;
        config.startingCredits = 100;
        user = std::make_unique<Velmo::Common::User::User>(config, localization);
        GameObject& card = scene.CreateObject("Card");
        player = &card.AddComponent<AnimationPlayer>();
        for (const char* clip : {"entry", "end", "endBonus"})
            player->AddClip({clip, ClipLength, WrapMode::Once, {}});
        entry = {player, "entry"};
        end = {player, "end"};
        endBonus = {player, "endBonus"};
        continueButton = &scene.CreateObject("Continue").AddComponent<Button>();
        // Besides the views, Init takes the entry clip, the continue button, the video button, the
        // plain closing and the bonus closing, in that order. The two closings have the same type,
        // so swapping them would compile and is caught only by the tests of which clip plays.
        ended.Init({entry}, {*continueButton}, {video}, {end}, {endBonus}, views);
        ended.Subscribe(endings.AsObserver());
    }

    // 400 ms is enough for one clip of 250 ms but not for two in a row, which take 500 ms. A test
    // therefore settles once after the entry and again after the closing.
    void Settle() { loop.Advance(std::chrono::milliseconds(400)); }
};

}  // namespace

TEST(CreditsRewardEnded, TheEntryPlaysFirstAndTheChoiceCountsOnlyAfterIt) {
    RewardWorld world;
    world.user->CreditRewardReceived(15);
    world.views.Enter(ViewConstants::DiamondReward);
    world.loop.Step();
    EXPECT_TRUE(world.player->IsPlaying("entry"));
    // This press falls in the entry and must not be remembered either: after the entry has settled
    // the closing is still not playing, and a second press is needed.
    world.continueButton->Click();
    world.Settle();
    EXPECT_FALSE(world.player->IsPlaying("end")) << "a press during the entry does not count";
    EXPECT_THAT(world.endings.Values(), IsEmpty());
    world.continueButton->Click();
    EXPECT_TRUE(world.player->IsPlaying("end"));
    EXPECT_THAT(world.endings.Values(), IsEmpty()) << "the step ends with its closing animation";
    world.Settle();
    EXPECT_EQ(world.endings.Values().size(), 1U);
}

// An unwatched video ends the step just as the continue button does, with the plain closing. A
// player who skips the video is thus not left waiting in the view.
TEST(CreditsRewardEnded, ContinuePlaysThePlainClosingAndAWatchedVideoTheBonusOne) {
    struct Case {
        const char* name;
        bool pressContinue;
        bool watched;
        const char* closing;
    };
    const Case cases[] = {{"continue", true, false, "end"},
                          {"video watched", false, true, "endBonus"},
                          {"video skipped or unavailable", false, false, "end"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, because a choice ends the listening for that entry and the
        // recorded amounts would otherwise add up.
        RewardWorld world;
        world.user->DailyPuzzleRewardReceived(30);
        world.views.Enter(ViewConstants::DiamondReward);
        world.Settle();
        EXPECT_THAT(world.video.requested, ElementsAre(30)) << "the video pays the daily reward again";
        if (c.pressContinue) {
            world.continueButton->Click();
        } else {
            world.video.Finish(c.watched);
        }
        EXPECT_TRUE(world.player->IsPlaying(c.closing));
        world.Settle();
        EXPECT_EQ(world.endings.Values().size(), 1U);
        // Both ways of choosing are tried again after the step has ended. The view has not been
        // entered anew, so neither may start another closing or a second ending.
        world.continueButton->Click();
        world.video.Finish(true);
        world.Settle();
        EXPECT_EQ(world.endings.Values().size(), 1U) << "one choice per entry";
    }
}

TEST(CreditsRewardEnded, WithoutARewardOnTheLedgerTheViewWaitsAfterItsEntry) {
    RewardWorld world;
    // A daily bonus is not one of the rewards this step pays out, so the view behaves as if the
    // ledger were empty: no video is offered and the continue button has no effect.
    world.user->DailyBonusReceived(10);
    world.views.Enter(ViewConstants::DiamondReward);
    world.Settle();
    world.continueButton->Click();
    world.Settle();
    EXPECT_THAT(world.endings.Values(), IsEmpty());
    EXPECT_THAT(world.video.requested, IsEmpty());

    // The waiting step picks the reward up when it arrives, without a new view change. The offer
    // for 15 is requested during this call, with no frame in between.
    world.user->CreditRewardReceived(15);
    EXPECT_THAT(world.video.requested, ElementsAre(15));
    world.continueButton->Click();
    world.Settle();
    EXPECT_EQ(world.endings.Values().size(), 1U);
}

TEST(NewScenaryEnded, EndsOnceWhenTheAnimationHasFinishedWhateverTheEntries) {
    FrameLoop loop;
    Scene scene{"scenery", loop};
    auto& player = scene.CreateObject("Card").AddComponent<AnimationPlayer>();
    player.AddClip({"scenery", ClipLength, WrapMode::Once, {}});
    TestViews views;
    NewScenaryEnded ended;
    Rx::AnimationData animation{&player, "scenery"};
    ended.Init({animation}, views);
    Rx::Testing::Recorder<Rx::Unit> endings;
    ended.Subscribe(endings.AsObserver());

    // Another view must not start the clip. The frame after it gives a wrongly started one the
    // chance to show.
    views.Enter(ViewConstants::DiamondReward);
    loop.Step();
    EXPECT_FALSE(player.IsPlaying());
    views.Enter(ViewConstants::NewScenary);
    loop.Advance(std::chrono::milliseconds(100));
    EXPECT_TRUE(player.IsPlaying());
    // Entered again 100 ms into the clip of 250 ms. By the last check 600 ms have passed since the
    // first entry and 500 ms since the second, so two separate waits would both have ended and
    // given two endings.
    views.Enter(ViewConstants::NewScenary);
    loop.Advance(std::chrono::milliseconds(100));
    EXPECT_THAT(endings.Values(), IsEmpty());
    loop.Advance(std::chrono::milliseconds(400));
    EXPECT_EQ(endings.Values().size(), 1U) << "the newer entry replaces the older one's wait";
}

namespace {

class TestProgress final : public Velmo::Common::User::IUserProgressStream {
public:
    explicit TestProgress(int progression) : _progression(progression) {}
    Rx::Disposable Subscribe(Rx::Observer<int> observer) override {
        return _progression.Subscribe(std::move(observer));
    }
    void Progress(int progression) override { _progression.OnNext(progression); }

private:
    // Replays the current progression to a new subscriber, which gives the gauge its first target
    // without a call to Progress.
    Rx::BehaviorSubject<int> _progression;
};

class TestRewardConfig final : public ICreditsRewardConfigStream {
public:
    // Tests vary the step alone. The second field is held at 15 here and in Publish, so a new
    // configuration differs by its step.
    explicit TestRewardConfig(int step) : _config(CreditsRewardConfig{step, 15}) {}
    Rx::Disposable Subscribe(Rx::Observer<CreditsRewardConfig> observer) override {
        return _config.Subscribe(std::move(observer));
    }
    void Publish(int step) { _config.OnNext({step, 15}); }

private:
    Rx::BehaviorSubject<CreditsRewardConfig> _config;
};

struct GaugeWorld {
    FrameLoop loop;
    Scene scene{"gauge", loop};
    TestProgress progress;
    TestRewardConfig config;
    GameObject* object = nullptr;
    ProgressBarBehaviour* bar = nullptr;
    UserCreditsRewardProgressBarBehaviour* gauge = nullptr;

    GaugeWorld(int progression, int step, bool animated) : progress(progression), config(step) {
        object = &scene.CreateObject("Gauge");
        object->AddComponent<Image>();
        auto& part = object->AddComponent<FilledProgressBarPartBehavior>();
        ProgressBarBehaviour::Settings settings;
        // The bar gets its part through the settings, so the part has to be added to the object
        // before the bar is.
        settings.currents = {&part};
        bar = &object->AddComponent<ProgressBarBehaviour>(settings);
        gauge = &object->AddComponent<UserCreditsRewardProgressBarBehaviour>();
        // Both switches are set before Init, because the two streams replay their current value on
        // subscribing and the first target may be worked out right there.
        gauge->_useAnimation = animated;
        gauge->_showFullProgress = true;
        gauge->Init(progress, config);
        loop.StepFrames(2);
    }
    // Poses the animation at `ratio` and draws the next frame.
    float At(float ratio) {
        // Sets the ratio that an animation would set, with no clip involved. The bar follows on
        // the next frame, so the value is read after a step.
        gauge->SetProgressRatio(ratio);
        loop.Step();
        return bar->Progression();
    }
};

}  // namespace

// The target is the remainder of progression by step, divided by step: 7 with a step of 5 leaves
// 2, so 0.4. A multiple such as 10 gives 0. A step of zero or below gives 0 too and must be caught
// before the division.
TEST(UserCreditsRewardProgressBar, TheTargetIsThePartOfTheRewardPeriodCovered) {
    struct Case {
        int progression;
        int step;
        float target;
    };
    const Case cases[] = {{7, 5, 0.4F},     {10, 5, 0}, {11, 5, 0.2F}, {0, 5, 0},
                          {4, 3, 1.0F / 3}, {7, 0, 0},  {7, -2, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(UserCreditsRewardProgressBarBehaviour::Target(c.progression, c.step), c.target)
            << c.progression << " of " << c.step;
    }
}

TEST(UserCreditsRewardProgressBar, WithoutAnimationTheBarShowsEachTargetAtOnce) {
    GaugeWorld world(7, 5, false);
    EXPECT_FLOAT_EQ(world.bar->Progression(), 0.4F);
    // No frame is stepped before the check: without animation the new target, 9 mod 5 = 4 out of
    // 5, reaches the bar during this call.
    world.progress.Progress(9);
    EXPECT_FLOAT_EQ(world.bar->Progression(), 0.8F);
}

TEST(UserCreditsRewardProgressBar, ARewardLevelFillsTheBarAndTheNextPeriodStartsFromEmpty) {
    GaugeWorld world(7, 5, true);
    EXPECT_FLOAT_EQ(world.At(0), 0.4F) << "the first target shows settled";

    // By the remainder alone the target for 10 would be 0 and the bar would run backwards. It is
    // taken as full instead, so the animation goes from 0.4 to 1 and stands at 0.4 + 0.3 = 0.7
    // halfway.
    world.progress.Progress(10);
    EXPECT_FLOAT_EQ(world.bar->Progression(), 0.4F) << "the new target waits for the animation";
    EXPECT_FLOAT_EQ(world.At(0.5F), 0.7F);
    EXPECT_FLOAT_EQ(world.At(1), 1) << "a reward level shows full, not empty";

    // The bar stood at full, but the new period starts from 0 and not from 1. With a target of 1/5
    // = 0.2, halfway is 0.1.
    world.progress.Progress(11);
    EXPECT_FLOAT_EQ(world.bar->Progression(), 0) << "no flash of the new target before the animation";
    EXPECT_FLOAT_EQ(world.At(0.5F), 0.1F);
    EXPECT_FLOAT_EQ(world.At(1), 0.2F);
}

TEST(UserCreditsRewardProgressBar, AStepOfZeroHidesTheBar) {
    GaugeWorld world(7, 0, false);
    EXPECT_FALSE(world.object->ActiveSelf());
    // The object is inactive when this arrives, so the gauge must keep listening while hidden. The
    // known progression of 7 is applied again with the new step and gives 2/5 without another
    // progress event.
    world.config.Publish(5);
    EXPECT_TRUE(world.object->ActiveSelf());
    EXPECT_FLOAT_EQ(world.bar->Progression(), 0.4F);
}

namespace {

class TestAdParameters final : public IAdParametersConfigStream {
public:
    Rx::Disposable Subscribe(Rx::Observer<AdParametersConfig> observer) override {
        return _config.Subscribe(std::move(observer));
    }
    void Publish(int bonus) {
        AdParametersConfig config;
        config.rewardedConfig.bonus = bonus;
        _config.OnNext(config);
    }

private:
    // Holds no value, so a label has no bonus to show until the first Publish, which must come
    // after Init.
    Rx::Subject<AdParametersConfig> _config;
};

}  // namespace

TEST(RewardedBonusText, ShowsTheVideoBonusWithOrWithoutTheCoin) {
    FrameLoop loop;
    Scene scene{"bonus", loop};
    TestAdParameters config;
    // Both passes share one configuration stream. The object of the first is destroyed and a frame
    // is run before the second publishes, so the two texts do not listen side by side.
    for (const bool coins : {true, false}) {
        GameObject& object = scene.CreateObject("Bonus");
        auto& label = object.AddComponent<Label>();
        auto& text = object.AddComponent<RewardedBonusText>();
        text._showCoins = coins;
        text.Init(config);
        config.Publish(50);
        EXPECT_EQ(label.Text(), coins ? "+50 <sprite index=1>" : "+50");
        // A second value shows that the text is written anew from the latest bonus, not set once
        // or appended to.
        config.Publish(25);
        EXPECT_EQ(label.Text(), coins ? "+25 <sprite index=1>" : "+25");
        object.Destroy();
        loop.Step();
    }
}
