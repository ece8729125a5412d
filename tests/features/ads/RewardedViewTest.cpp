/*
 * Runs the rewarded view and the buttons that ask for a video through the different ways a video
 * can end, and checks the credits paid, the view reached and whether input comes back. A test
 * makes a video ready, has the view or a button ask for it, then raises the network's events by
 * hand in the order a real showing would give. The order matters: readiness is settled before the
 * request, and the events follow it. The button tests share one table of endings, and each row
 * gets a world of its own so that no balance or video count carries over.
 */
#include "tests/features/ads/AdsWorld.h"

#include "engine/scene/GameObject.h"
#include "features/ads/RewardedBlockingButton.h"
#include "features/ads/api/RewardedAvailableBehaviour.h"
#include "features/ads/api/RewardedButton.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace AdsTesting;
using namespace std::chrono_literals;

// The view that the extra buttons are added to, and whose input is checked while they wait for a
// video.
constexpr int Board = 1;

// Once the views have started, the player opens the rewarded view from the board; the view asks
// for a "Regular" video.
void OpenRewardedView(AdsWorld& world) {
    world.Step();
    world.views.Open(RewardedViewIndex);
    // A failed ASSERT returns from this helper only; the calling test carries on and will report
    // its own failures as well.
    ASSERT_EQ(world.views.Current(), RewardedViewIndex);
}

TEST(RewardedView, AWatchedVideoPaysAndTheWonButtonLeavesForTheWonView) {
    AdsWorld world;
    // Read before anything happens so that the checks compare differences and do not depend on
    // what a new user starts with.
    const int start = world.Credits();
    world.Fetched();
    OpenRewardedView(world);
    // Opening the view is enough to ask for the video; nothing has been clicked yet.
    EXPECT_EQ(world.sdk.rewardedShows, 1);
    world.VideoOnScreen();
    world.completed.Raise();
    EXPECT_EQ(world.Credits(), start + 25);
    // The payment is already made, yet several frames must pass without a change of view, because
    // with a won button the view waits for the click.
    world.Step(5);
    EXPECT_EQ(world.views.Current(), RewardedViewIndex);
    world.wonButton->Click();
    world.Step();
    EXPECT_EQ(world.views.Current(), WonTarget);
    EXPECT_TRUE(world.TakesInput(WonTarget));
}

TEST(RewardedView, WithNoVideoTheCancelBranchRuns) {
    AdsWorld world;
    // No call to Fetched comes first, so the request made on opening finds nothing ready.
    OpenRewardedView(world);
    world.Step();
    EXPECT_EQ(world.views.Current(), RewardedViewIndex);
    world.cancelButton->Click();
    world.Step();
    EXPECT_EQ(world.views.Current(), CancelTarget);
    EXPECT_TRUE(world.TakesInput(CancelTarget));
    // An empty ledger says more than an equal balance: it also rules out a payment followed by a
    // withdrawal.
    EXPECT_TRUE(world.ledger.Values().empty());
}

TEST(RewardedView, WithoutAWonButtonTheViewLeavesAtOnce) {
    AdsWorld world({.wonButton = false});
    world.Fetched();
    OpenRewardedView(world);
    world.completed.Raise();
    // Nobody clicks here. Compare the first test, where the same ending leaves the view in place
    // until the won button is used.
    world.Step(2);
    EXPECT_EQ(world.views.Current(), WonTarget);
}

TEST(RewardedView, QuitLeavesAsACancelWhileAVideoWatchedToTheEndStillPays) {
    AdsWorld world;
    const int start = world.Credits();
    world.Fetched();
    OpenRewardedView(world);
    world.VideoOnScreen();
    // The player leaves while the video is still on screen, before its ending is known, so the
    // move to the cancel view cannot depend on the outcome.
    world.quitButton->Click();
    world.Step();
    EXPECT_EQ(world.views.Current(), CancelTarget);
    // Arrives after the view has been left. It must still pay 25 but must not pull the player over
    // to the won view, and the extra frames give such a move time to show.
    world.completed.Raise();
    world.Step(3);
    EXPECT_EQ(world.views.Current(), CancelTarget);
    EXPECT_EQ(world.Credits(), start + 25);
    // One movement only, so the late ending is paid once and not by both the quit and the
    // completion.
    EXPECT_EQ(world.ledger.Values().size(), 1u);
}

// `end` raises what the network reports after the video starts, and `watched` is the result
// expected from it. A plain function pointer suffices because the lambdas capture nothing.
struct Ending {
    const char* name;
    void (*end)(AdsWorld&);
    bool watched;
};

const Ending Endings[] = {
    {"not available", [](AdsWorld&) {}, false},
    {"error", [](AdsWorld& w) { w.error.Raise("broken"); }, false},
    {"closed early", [](AdsWorld& w) { w.hidden.Raise(); }, false},
    {"completed then hidden",
     [](AdsWorld& w) {
         // The network reports both events for a full showing. The hiding that follows must not
         // turn the win into an early close or count as a second ending.
         w.completed.Raise();
         w.hidden.Raise();
     },
     true},
};

class RewardedButtons : public ::testing::Test {
protected:
    // The scene is already composed when a test adds its button, so the dependencies are injected
    // by hand after construction. Further arguments go to the component's constructor.
    template <typename B, typename... Args>
    B& AddButton(AdsWorld& world, Args&&... args) {
        auto& object = world.views.views[Board].root->CreateChild("rewardedButton");
        object.AddComponent<Velmo::Engine::RectTransform>();
        object.AddComponent<Velmo::Engine::Image>();
        auto& button = object.AddComponent<B>(std::forward<Args>(args)...);
        world.Scene().Inject(button);
        return button;
    }

    // Readiness is set directly on the SDK, without the fetched event, just before the click. The
    // name is compared as a string because comparing two char pointers would compare addresses.
    static void Play(AdsWorld& world, Velmo::Engine::Button& button, const Ending& ending) {
        world.sdk.rewardedReady = ending.name != std::string("not available");
        button.Click();
        // Checked with no frame in between: the click itself must block the board, even when no
        // video is ready.
        EXPECT_FALSE(world.TakesInput(Board)) << ending.name;
        if (world.sdk.rewardedReady) world.VideoOnScreen();
        ending.end(world);
        // Virtual time for whatever follows the ending; a result that comes later than 1.1 seconds
        // would be missed by the checks.
        world.Advance(1100ms);
    }
};

TEST_F(RewardedButtons, ARewardedButtonPaysItsAmountOnlyForAVideoWatchedToTheEndAndGivesInputBack) {
    for (const Ending& ending : Endings) {
        AdsWorld world;
        const int start = world.Credits();
        auto& button = AddButton<Ads::RewardedButton>(world, "DiamondReward");
        Rx::Testing::Recorder<bool> results;
        // Subscribed before the click, with an amount of 30 that differs from the configured bonus
        // of 25, so the balance shows which of the two was paid.
        Rx::ScopedDisposable subscription(
            button.OnPostRewardClickAsObservable(30).Subscribe(results.AsObserver()));
        Play(world, button, ending);
        // Exactly one result for each ending: true for the completed video, and false, not
        // silence, for the other three.
        EXPECT_EQ(results.Values(), std::vector<bool>{ending.watched}) << ending.name;
        EXPECT_EQ(world.Credits(), start + (ending.watched ? 30 : 0)) << ending.name;
        EXPECT_TRUE(world.TakesInput(Board)) << ending.name;
    }
}

TEST_F(RewardedButtons, ABlockingButtonClicksOnlyAfterAVideoWatchedToTheEndAndPaysNothing) {
    for (const Ending& ending : Endings) {
        AdsWorld world;
        const int start = world.Credits();
        auto& button = AddButton<Ads::RewardedBlockingButton>(
            world, "Unlock", Velmo::ViewManager::AnimationPreClickButton::Settings{});
        Rx::Testing::Recorder<Rx::Unit> clicks;
        Rx::ScopedDisposable subscription(button.OnClickAsObservable().Subscribe(clicks.AsObserver()));
        Play(world, button, ending);
        // Unlike the button above, this one reports nothing at all when the video was not watched
        // to the end.
        EXPECT_EQ(clicks.Values().size(), ending.watched ? 1u : 0u) << ending.name;
        // Holds for the completed row too, where the click is the only reward.
        EXPECT_EQ(world.Credits(), start) << ending.name;
        EXPECT_TRUE(world.TakesInput(Board)) << ending.name;
    }
}

TEST_F(RewardedButtons, AButtonGoneWhileItWaitsGivesInputBack) {
    AdsWorld world;
    world.Fetched();
    auto& button = AddButton<Ads::RewardedButton>(world, "DiamondReward");
    Rx::Testing::Recorder<bool> results;
    Rx::ScopedDisposable subscription(
        button.OnPostRewardClickAsObservable(30).Subscribe(results.AsObserver()));
    button.Click();
    EXPECT_FALSE(world.TakesInput(Board));
    // Assigning an empty handle ends the subscription while the video is still pending. No event
    // or frame follows, so the disposal itself must give the input back.
    subscription = Rx::ScopedDisposable();
    EXPECT_TRUE(world.TakesInput(Board));
}

TEST_F(RewardedButtons, TheAvailabilityBehaviourOffersTheButtonOnlyWhileAVideoIsReady) {
    AdsWorld world;
    auto& object = world.views.views[Board].root->CreateChild("offer");
    object.AddComponent<Velmo::Engine::RectTransform>();
    auto& button = object.AddComponent<Velmo::Engine::Button>();
    auto& offer = object.AddComponent<Ads::RewardedAvailableBehaviour>();
    world.Scene().Inject(offer);
    // The first frame lets the behaviour start and apply the current state, which is that no video
    // is ready.
    world.Step();
    EXPECT_FALSE(button.Interactable());
    world.Fetched();
    // No step comes between, so the button has to follow the readiness as soon as it changes, in
    // both directions.
    EXPECT_TRUE(button.Interactable());
    world.VideoOnScreen();
    EXPECT_FALSE(button.Interactable());
}

}  // namespace
