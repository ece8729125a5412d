/*
 * Checks the pacing rules as plain functions, with no world and no clock: times, counts and
 * progression are passed in as values. IsAdShowable decides a single request, Fold carries the
 * timer start, the count and the decision from one input to the next, and IsInterstitialSlot
 * chooses between an interstitial and a rewarded video. The cases are tables, so a new rule is
 * mostly a new row.
 */
#include "features/ads/InterstitialPacing.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using Op = InterstitialConfig::BooleanOp;

InterstitialConfig Rules(int minProgression, int caping, int frequency, Op op) {
    return {.minProgression = minProgression,
            .capingInSeconds = caping,
            .frequency = frequency,
            .conditionOperator = op,
            .rewardedFrequency = 0};
}

struct ShowableCase {
    const char* name;
    InterstitialConfig config;
    int progression;
    // Seconds since the timer started. The limit is inclusive: with a caping of 60, a delay of 60
    // passes and 59.9 does not.
    float delay;
    // Includes the request being decided, which is why the smallest count in the table is 1.
    int count;
    bool showable;
};

TEST(InterstitialPacingRules, DecideEachRequestFromProgressionTimeAndCount) {
    const ShowableCase cases[] = {
        {"and: too soon although enough requests", Rules(0, 60, 3, Op::And), 5, 30.f, 5, false},
        {"and: late enough and enough requests", Rules(0, 60, 3, Op::And), 5, 61.f, 3, true},
        {"and: exactly at the caping, exactly the frequency", Rules(0, 60, 3, Op::And), 5, 60.f, 3, true},
        {"and: late enough, too few requests", Rules(0, 60, 3, Op::And), 5, 61.f, 2, false},
        {"and with frequency 0: time alone", Rules(0, 60, 0, Op::And), 5, 60.f, 1, true},
        {"and with frequency 1: time alone", Rules(0, 60, 1, Op::And), 5, 60.f, 1, true},
        {"and with frequency 1: still too soon", Rules(0, 60, 1, Op::And), 5, 59.9f, 1, false},
        {"or with caping 0: every request", Rules(0, 0, 9, Op::Or), 5, 0.f, 1, true},
        {"or: count alone", Rules(0, 600, 3, Op::Or), 5, 1.f, 3, true},
        {"or: time alone", Rules(0, 60, 30, Op::Or), 5, 60.f, 1, true},
        {"or: neither", Rules(0, 60, 3, Op::Or), 5, 59.f, 2, false},
        {"any non-zero operator is or", Rules(0, 60, 3, static_cast<Op>(7)), 5, 1.f, 3, true},
        {"below minProgression: never", Rules(6, 0, 0, Op::Or), 5, 1000.f, 100, false},
        {"at minProgression: served", Rules(5, 0, 0, Op::Or), 5, 0.f, 1, true},
    };
    for (const ShowableCase& c : cases)
        EXPECT_EQ(InterstitialPacing::IsAdShowable(c.config, c.progression, c.delay, c.count), c.showable)
            << c.name;
}

struct Input {
    float now;
    bool adSeen;
    int progression;
    // In order: when the timer started, requests counted since then, and whether this input makes
    // an ad due.
    InterstitialPacing::Accumulation expected;
};

void Play(const InterstitialConfig& config, float start, const std::vector<Input>& inputs) {
    InterstitialPacing::Accumulation state{start, 0, false};
    int index = 0;
    for (const Input& input : inputs) {
        // Each result is the next input's state, so one wrong step also shows up in the rows after
        // it.
        state = InterstitialPacing::Fold(state, input.adSeen, config, input.progression, input.now);
        EXPECT_EQ(state, input.expected) << "input " << index;
        ++index;
    }
}

// At 40 s the count is 3 but only 30 s have passed since 10 s, so nothing is due. At 70 s both
// hold. The ad seen at 90 s gives {90, 0, false}, and the request at 100 s starts again from a
// count of 1.
TEST(InterstitialPacingRules, ASeenAdRestartsTheTimerAndTheCountAServedRequestDoesNot) {
    Play(Rules(0, 60, 3, Op::And), 10.f,
         {{20.f, false, 1, {10.f, 1, false}},
          {30.f, false, 1, {10.f, 2, false}},
          {40.f, false, 1, {10.f, 3, false}},
          {70.f, false, 1, {10.f, 4, true}},
          // No interstitial was ready: the request was lost, the next one is due again.
          {75.f, false, 1, {10.f, 5, true}},
          {90.f, true, 1, {90.f, 0, false}},
          {100.f, false, 1, {90.f, 1, false}}});
}

TEST(InterstitialPacingRules, RequestsBelowMinProgressionStillCount) {
    Play(Rules(3, 0, 4, Op::And), 0.f,
         {{1.f, false, 1, {0.f, 1, false}},
          {2.f, false, 1, {0.f, 2, false}},
          {3.f, false, 2, {0.f, 3, false}},
          {4.f, false, 3, {0.f, 4, true}}});
}

TEST(InterstitialPacingRules, EveryRewardedFrequencyThSlotGoesToARewardedVideo) {
    struct SlotCase {
        int rewardedFrequency;
        std::vector<bool> interstitialAfterAds;  // for 0, 1, 2 ... ads seen
    };
    // With 3, the slots after 2 and 5 ads seen go to a video; with 2, those after 1 and 3. The
    // very first slot stays an interstitial even with 1. Zero and negative values turn replacement
    // off, and INT_MIN is there because negating it would overflow an int.
    const SlotCase cases[] = {
        {3, {true, true, false, true, true, false, true}},
        {1, {true, false, false, false}},
        {2, {true, false, true, false}},
        {0, {true, true, true, true}},
        {-1, {true, true, true, true}},
        {-3, {true, true, true, true}},
        {INT_MIN, {true, true, true}},
    };
    for (const SlotCase& c : cases)
        for (int n = 0; n < static_cast<int>(c.interstitialAfterAds.size()); ++n)
            EXPECT_EQ(InterstitialPacing::IsInterstitialSlot(n, c.rewardedFrequency),
                      c.interstitialAfterAds[n])
                << "rewardedFrequency " << c.rewardedFrequency << ", ads seen " << n;
}

}  // namespace
