/*
 * Plays level ends and shown events against a whole AdsWorld and checks which requests make the
 * game ask for an interstitial or a rewarded video. Pacing sets the rules, the test reports a
 * progression, and Play or a loop then waits, raises events and compares what was recorded. Asking
 * for an interstitial and seeing it are separate: the test raises interstitialShown itself, and
 * until it does a served request leaves the timer and the count running.
 */
#include "tests/features/ads/AdsWorld.h"

#include "game/ads/IInterstitialSeenCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace AdsTesting;
using namespace std::chrono_literals;
using Op = InterstitialConfig::BooleanOp;

AdParametersConfig Pacing(int minProgression, int caping, int frequency, Op op, int rewardedFrequency = 0) {
    AdParametersConfig config = DefaultAds();
    config.interstitialConfig = {.minProgression = minProgression,
                                 .capingInSeconds = caping,
                                 .frequency = frequency,
                                 .conditionOperator = op,
                                 .rewardedFrequency = rewardedFrequency};
    return config;
}

// One step of a run: wait, then a level-flow request (or an interstitial seen), and whether the
// request made the game ask the network for an interstitial.
struct Step {
    std::chrono::milliseconds after;
    bool interstitialSeen;
    bool served;
};

void Play(AdsWorld& world, const std::vector<Step>& steps) {
    int index = 0;
    for (const Step& step : steps) {
        world.Advance(step.after);
        // Taken after the wait and compared as a difference, because the recorder keeps the values
        // of earlier steps and earlier Play calls.
        const auto before = world.interstitials.Values().size();
        if (step.interstitialSeen) {
            world.interstitialShown.Raise();
        } else {
            world.LevelEnded();
        }
        // Seen steps are checked too, with served false: a shown event must not itself ask for
        // another ad.
        EXPECT_EQ(world.interstitials.Values().size() - before, step.served ? 1u : 0u) << "step " << index;
        ++index;
    }
}

TEST(InterstitialPacing, AndNeedsBothTheTimeAndTheCount) {
    AdsWorld world({.config = Pacing(0, 60, 3, Op::And)});
    world.progress.Progress(4);
    Play(world, {{1s, false, false},
                 {1s, false, false},
                 {1s, false, false},   // count 3 but 3 s after start
                 {28s, false, false},  // 31 s, count 4
                 {30s, false, true},   // 61 s, count 5
                 {1s, true, false},    // seen: timer and count restart
                 {30s, false, false},
                 {1s, false, false},
                 {1s, false, false},    // 32 s, count 3
                 {28s, false, true}});  // 60 s exactly, count 4
}

TEST(InterstitialPacing, FrequencyZeroOrOneWithAndServesEveryRequestOnceTheCapingHasPassed) {
    // The request being decided is already counted, so the first one makes the count 1 and meets
    // either frequency. Time alone decides: 5 s is too soon, 10 s and 11 s are served, the ad seen
    // at 11 s restarts the timer, 20 s is 9 s later and 21 s is served.
    for (int frequency : {0, 1}) {
        AdsWorld world({.config = Pacing(0, 10, frequency, Op::And)});
        world.progress.Progress(1);
        Play(world, {{5s, false, false},
                     {5s, false, true},
                     {1s, false, true},
                     {0s, true, false},
                     {9s, false, false},
                     {1s, false, true}});
    }
}

TEST(InterstitialPacing, CapingZeroWithOrServesEveryRequestFromMinProgressionOn) {
    // Elapsed time is never below a caping of 0, so the time half of Or holds at once and the
    // count of 50 is not needed. Progression 2 still blocks, whatever the operator.
    AdsWorld world({.config = Pacing(3, 0, 50, Op::Or)});
    world.progress.Progress(2);
    Play(world, {{1s, false, false}, {1s, false, false}});
    world.progress.Progress(3);
    Play(world, {{0s, false, true}, {0s, false, true}});
}

TEST(InterstitialPacing, RequestsBelowMinProgressionCountSoTheFirstOneAfterMayBeServed) {
    AdsWorld world({.config = Pacing(2, 0, 3, Op::And)});
    world.progress.Progress(0);
    // These three bring the count to 3 though none is served. The next is the fourth and passes;
    // had counting begun at progression 2, it would be the first and fail.
    Play(world, {{1s, false, false}, {1s, false, false}, {1s, false, false}});
    world.progress.Progress(2);
    Play(world, {{1s, false, true}});
}

TEST(InterstitialPacing, RequestsBeforeTheProgressionIsKnownAreDroppedAndNotCounted) {
    AdsWorld world({.config = Pacing(0, 0, 2, Op::And)});
    // Dropped requests leave the count at 0, so the two after Progress(1) count as 1 and 2. Had
    // these been counted, the first of them would already be served.
    Play(world, {{1s, false, false}, {1s, false, false}});
    world.progress.Progress(1);
    Play(world, {{1s, false, false}, {1s, false, true}});
}

TEST(InterstitialPacing, TheTimerRestartsWhenTheShownEventArrivesNotWhenTheAdAppeared) {
    AdsWorld world({.config = Pacing(0, 30, 0, Op::And)});
    world.progress.Progress(1);
    Play(world, {{30s, false, true}});
    // The adapter holds the shown event while the ad covers the game: 20 s here.
    world.Advance(20s);
    world.interstitialShown.Raise();
    // The event came at 50 s, so these requests fall 29 s and 30 s after it. Measured from the
    // request at 30 s, the first would be 49 s old and served.
    Play(world, {{29s, false, false}, {1s, false, true}});
}

TEST(InterstitialPacing, EveryRewardedFrequencyThSlotGoesToAVideoThatPaysNothing) {
    AdsWorld world({.config = Pacing(0, 0, 0, Op::Or, 3)});
    world.progress.Progress(1);
    // A slot meant for a video falls back to an interstitial when no video is ready, so one is
    // made ready here and again after each video in the loop.
    world.Fetched();
    const int start = world.Credits();
    std::vector<std::string> slots;
    for (int slot = 0; slot < 6; ++slot) {
        const auto interstitials = world.interstitials.Values().size();
        const int videos = world.sdk.rewardedShows;
        world.LevelEnded();
        if (world.interstitials.Values().size() > interstitials) {
            slots.push_back("interstitial");
            world.interstitialShown.Raise();
        } else if (world.sdk.rewardedShows > videos) {
            slots.push_back("video");
            world.VideoOnScreen();
            world.completed.Raise();
            world.Advance(1100ms);
            world.Fetched();
        } else {
            slots.push_back("none");
        }
    }
    EXPECT_EQ(slots, (std::vector<std::string>{"interstitial", "interstitial", "video", "interstitial",
                                               "interstitial", "video"}));
    ASSERT_EQ(world.outcomes.Values().size(), 2u);
    EXPECT_EQ(world.outcomes.Values()[0].source,
              (RewardedAdSourceType{"InterstitialReplaced", false, true, 0}));
    EXPECT_EQ(world.Credits(), start);
    EXPECT_FALSE(world.store.HasKey("ar_cdvk"));
}

TEST(InterstitialPacing, AReplacedSlotWithoutAReadyVideoIsAnInterstitial) {
    AdsWorld world({.config = Pacing(0, 0, 0, Op::Or, 1)});
    world.progress.Progress(1);
    world.LevelEnded();
    // With a rewardedFrequency of 1 the first slot is still an interstitial; once it is seen, the
    // next slot is meant for a video.
    world.interstitialShown.Raise();
    world.LevelEnded();
    EXPECT_EQ(world.interstitials.Values().size(), 2u);
    EXPECT_EQ(world.sdk.rewardedShows, 0);
}

TEST(InterstitialPacing, AReplacementVideoThatCannotBeShownStillCountsAsAnAdSeen) {
    AdsWorld world({.config = Pacing(0, 0, 2, Op::And, 1)});
    world.progress.Progress(1);
    Play(world, {{0s, false, false}, {0s, false, true}, {0s, true, false}});
    // The video is ready when the slot is decided, gone when it is to be shown.
    world.fetched.Raise();
    world.sdk.rewardedReady = false;
    Play(world, {{0s, false, false}});
    // The second request since the last seen ad reaches the frequency of 2, and its slot goes to
    // the video, so the interstitial total stays at 1. The not-shown outcome needs one more frame.
    world.LevelEnded();
    EXPECT_EQ(world.interstitials.Values().size(), 1u);
    world.Step();
    ASSERT_EQ(world.outcomes.Values().size(), 1u);
    EXPECT_FALSE(world.outcomes.Values()[0].wasShown);
    // Seen: the count starts again, so the next request is not yet due.
    Play(world, {{0s, false, false}});
}

TEST(InterstitialPacing, EachShownInterstitialAddsToTheStoredTotal) {
    AdsWorld world;
    world.store.SetInt("issc", 4);
    Rx::Testing::Recorder<int> totals;
    Rx::ScopedDisposable subscription(
        world.Scene().Resolve<Ads::IInterstitialSeenCounter>().Subscribe(totals.AsObserver()));
    world.interstitialShown.Raise();
    world.interstitialShown.Raise();
    EXPECT_EQ(totals.Values(), (std::vector<int>{5, 6}));
    EXPECT_EQ(world.store.GetInt("issc"), 6);
}

}  // namespace
