/*
 * Follows a rewarded video from the request to its outcome, with the network's events raised by
 * hand and time moved by the test. Request asks for a video, completed, hidden or error ends it,
 * and the tests then compare the outcomes, the credit ledger, the ready values and the stored
 * cooldown count. Much of what is checked depends on order and timing: late, repeated or
 * overlapping events must still give one outcome and at most one payment.
 */
#include "tests/features/ads/AdsWorld.h"

#include "engine/input/ApplicationFocus.h"
#include "game/user/CreditMovementReason.h"

#include <gtest/gtest.h>

namespace {

using namespace AdsTesting;
using namespace std::chrono_literals;
using Ads::AdRewardData;
using Velmo::Common::User::CreditMovementReason;

const RewardedAdSourceType Button{"DailyBonus", false, true, 40};
// Differs from Button in its name and its amount. The amount of 0 is what makes a watched
// replacement add nothing to the ledger.
const RewardedAdSourceType Replacement{"InterstitialReplaced", false, true, 0};

TEST(RewardedVideo, WithNoVideoLoadedTheRequestEndsNotShownAFrameLater) {
    AdsWorld world;
    world.Request(Button);
    // Nothing is reported inside the request itself; the outcome comes with the next frame.
    EXPECT_TRUE(world.outcomes.Values().empty());
    world.Step();
    ASSERT_EQ(world.outcomes.Values().size(), 1u);
    EXPECT_EQ(world.outcomes.Values()[0], AdRewardData::NotAvailable(Button));
    EXPECT_EQ(world.sdk.rewardedShows, 0);
    EXPECT_TRUE(world.ledger.Values().empty());
}

TEST(RewardedVideo, AFailedFetchIsRetriedEveryThreeSecondsWhileItFails) {
    AdsWorld world;
    EXPECT_EQ(world.sdk.rewardedFetches, 1);
    world.fetchError.Raise("no fill");
    // 2.9 s is just short of the retry and 3.1 s just past it. After the successful fetch, 10 s
    // would leave room for three more retries, and none may come.
    world.Advance(2900ms);
    EXPECT_EQ(world.sdk.rewardedFetches, 1);
    world.Advance(200ms);
    EXPECT_EQ(world.sdk.rewardedFetches, 2);
    world.fetchError.Raise("no fill");
    world.Advance(3100ms);
    EXPECT_EQ(world.sdk.rewardedFetches, 3);
    world.Fetched();
    world.Advance(10s);
    EXPECT_EQ(world.sdk.rewardedFetches, 3);
    EXPECT_EQ(world.ready.Values().back(), true);
}

TEST(RewardedVideo, AnErrorWhileShowingPaysNothingAndFetchesAgainThreeSecondsLater) {
    AdsWorld world;
    world.Fetched();
    world.Request(Button);
    world.VideoOnScreen();
    world.error.Raise("broken");
    ASSERT_EQ(world.outcomes.Values().size(), 1u);
    EXPECT_EQ(world.outcomes.Values()[0], AdRewardData::Failed(Button));
    EXPECT_FALSE(world.ready.Values().back());
    // Counted after the error, so that only the retry three seconds later makes the difference.
    const int fetches = world.sdk.rewardedFetches;
    world.Advance(3100ms);
    EXPECT_EQ(world.sdk.rewardedFetches, fetches + 1);
    EXPECT_TRUE(world.ledger.Values().empty());
}

TEST(RewardedVideo, ClosedBeforeTheEndPaysNothing) {
    AdsWorld world;
    world.Fetched();
    world.Request(Button);
    world.VideoOnScreen();
    world.hidden.Raise();
    // A hidden event does not settle the video at once: a completed event may still follow within
    // a second. At 0.9 s there is no outcome yet, at 1.1 s it is closed early, and the completed
    // event raised afterwards changes nothing.
    world.Advance(900ms);
    EXPECT_TRUE(world.outcomes.Values().empty());
    world.Advance(200ms);
    ASSERT_EQ(world.outcomes.Values().size(), 1u);
    EXPECT_EQ(world.outcomes.Values()[0], AdRewardData::ClosedEarly(Button));
    world.completed.Raise();
    world.Advance(2s);
    EXPECT_EQ(world.outcomes.Values().size(), 1u);
    EXPECT_TRUE(world.ledger.Values().empty());
}

TEST(RewardedVideo, ACompletedEventWithinASecondOfHiddenStillPays) {
    AdsWorld world;
    const int start = world.Credits();
    world.Fetched();
    world.Request(Button);
    world.VideoOnScreen();
    world.hidden.Raise();
    world.Advance(800ms);
    world.completed.Raise();
    world.Advance(2s);
    ASSERT_EQ(world.outcomes.Values().size(), 1u);
    EXPECT_EQ(world.outcomes.Values()[0], AdRewardData::Watched(Button, 40));
    EXPECT_EQ(world.Credits(), start + 40);
}

TEST(RewardedVideo, CompletedThenHiddenPaysExactlyOnce) {
    AdsWorld world;
    const int start = world.Credits();
    world.Fetched();
    world.Request({"Regular", true, false, 0});
    world.VideoOnScreen();
    world.completed.Raise();
    world.hidden.Raise();
    // The outcome is settled by the first completed event, so neither hidden nor this repeat may
    // add a second one.
    world.completed.Raise();
    world.Advance(3s);
    ASSERT_EQ(world.outcomes.Values().size(), 1u);
    ASSERT_EQ(world.ledger.Values().size(), 1u);
    const CreditMovement& paid = world.ledger.Values()[0];
    EXPECT_EQ(paid.amount, 25);
    EXPECT_EQ(paid.reason, CreditMovementReason::RewardedVideo);
    EXPECT_EQ(paid.objectId, "Regular");
    EXPECT_EQ(world.Credits(), start + 25);
    EXPECT_EQ(world.store.GetInt("ar_cdvk"), 1);
}

TEST(RewardedVideo, ANewerRequestReplacesTheWaitOfAnOlderOne) {
    AdsWorld world;
    world.Fetched();
    world.Request(Button);
    world.Request(RewardedAdSourceType{"Other", false, true, 7});
    // One completed event arrives for two requests. It belongs to the newer one, and the older
    // request gets no outcome at all.
    world.completed.Raise();
    world.Advance(2s);
    ASSERT_EQ(world.outcomes.Values().size(), 1u);
    EXPECT_EQ(world.outcomes.Values()[0].source.source, "Other");
    EXPECT_EQ(world.outcomes.Values()[0].amount, 7);
}

TEST(RewardedVideo, AReplacementVideoPaysNothingAndDoesNotCountForTheCooldown) {
    AdsWorld world;
    world.Fetched();
    world.Request(Replacement);
    world.VideoOnScreen();
    world.completed.Raise();
    world.Step();
    ASSERT_EQ(world.outcomes.Values().size(), 1u);
    // The video does count as rewarded; it is the amount of 0 that keeps it out of the ledger and
    // out of the cooldown count.
    EXPECT_TRUE(world.outcomes.Values()[0].hasReward);
    EXPECT_TRUE(world.ledger.Values().empty());
    EXPECT_FALSE(world.store.HasKey("ar_cdvk"));
}

TEST(RewardedVideo, ARequestBeforeAnyConfigurationIsShownWhenTheFirstArrivesAndOnlyThen) {
    AdsWorld world({.config = std::nullopt});
    world.sdk.rewardedReady = true;
    world.Request({"Regular", true, false, 0});
    world.Step(3);
    EXPECT_EQ(world.sdk.rewardedShows, 0);
    world.config.Publish(DefaultAds());
    // Publishing shows the waiting video straight away, with no frame in between.
    EXPECT_EQ(world.sdk.rewardedShows, 1);
    world.completed.Raise();
    EXPECT_EQ(world.ledger.Values().size(), 1u);
    // A fetched configuration later does not show (and pay) the same request again.
    world.sdk.rewardedReady = true;
    // A video is ready again, so nothing but the request having been used up keeps this second
    // configuration from showing it.
    world.config.Publish(DefaultAds());
    world.completed.Raise();
    world.Advance(2s);
    EXPECT_EQ(world.sdk.rewardedShows, 1);
    EXPECT_EQ(world.ledger.Values().size(), 1u);
}

TEST(RewardedVideo, TwoPaidVideosCloseTheOfferUntilAMinuteAfterThePeriodEnds) {
    AdsWorld world;
    for (int video = 0; video < 2; ++video) {
        world.Fetched();
        EXPECT_TRUE(world.ready.Values().back()) << video;
        world.Request(Button);
        world.VideoOnScreen();
        world.completed.Raise();
        world.Wait(10min);
    }
    world.Fetched();
    EXPECT_FALSE(world.ready.Values().back());
    // The first video was at 0 min, the second at 10 min, and the loop ended at 20 min. This wait
    // reaches 59 min, still inside the period, so a loaded video is not offered; the next one
    // reaches 60 min 1 s.
    world.Wait(39min);
    EXPECT_FALSE(world.ready.Values().back());
    // The period started with the first video, 60 minutes ago now.
    world.Wait(61s);
    EXPECT_TRUE(world.ready.Values().back());
}

TEST(RewardedVideo, AReturnToTheGameLooksAtTheCooldownAgainWithoutWaitingForTheMinute) {
    AdParametersConfig config = DefaultAds();
    config.rewardedConfig.countPerPeriod = 1;
    AdsWorld world({.config = config});
    // Moves the start of the period off the whole minute, so that its end falls between two of the
    // minute looks.
    world.Advance(30s);
    world.Fetched();
    world.Request(Button);
    world.VideoOnScreen();
    world.completed.Raise();
    world.Fetched();
    EXPECT_FALSE(world.ready.Values().back());
    // The period ends at 60:30; the minute looks come at 60:00 and 61:00.
    world.Wait(60min);
    // Now about 60:40: the period is over, but the last look was at 60:00, so the offer is still
    // closed.
    world.Advance(10s);
    EXPECT_FALSE(world.ready.Values().back());
    {
        // Focus is away while this object lives. Its destruction at the closing brace is the
        // return to the game, and the offer must be open right after it with no time passing.
        auto away = Velmo::Engine::ApplicationFocus::Hold();
        world.Step();
    }
    EXPECT_TRUE(world.ready.Values().back());
}

TEST(RewardedVideo, OutcomesBeforeAnyoneLoggedInPayNobody) {
    AdsWorld world({.logUser = false});
    world.Fetched();
    world.Request(Button);
    world.completed.Raise();
    // Logging in after the outcome does not pay for it later.
    world.LogUser();
    world.Advance(2s);
    EXPECT_EQ(world.outcomes.Values().size(), 1u);
    EXPECT_TRUE(world.ledger.Values().empty());
}

}  // namespace
