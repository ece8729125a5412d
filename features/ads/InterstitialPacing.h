// The pacing rules of interstitials, apart from the streams that feed them: whether a request is
// served, how each request or seen ad moves the pacing state, and which ad slots go to a rewarded
// video instead.
#pragma once

#include "game/config/InterstitialConfig.h"

struct InterstitialPacing {
    // The pacing state, in memory only: when the last ad was seen (seconds of real time since
    // start), requests since then, and the decision for the request just folded in.
    struct Accumulation {
        float LastAdSeenTime = 0;
        int WantToShowCount = 0;
        bool DoShow = false;

        bool operator==(const Accumulation&) const = default;
    };

    // Both limits are inclusive; any operator other than And combines them with Or.
    static bool IsAdShowable(const InterstitialConfig& config, int progression, float delaySinceLastAdSeen,
                             int wantToShowCount);

    // A seen ad restarts the timer and the count; a request counts, also below minProgression,
    // and is decided. A served request does not reset the count: only a seen ad does.
    static Accumulation Fold(const Accumulation& state, bool adSeen, const InterstitialConfig& config,
                             int progression, float now);

    // Whether the ad slot that follows `adsSeen` ads of this run is an interstitial: every
    // rewardedFrequency-th slot is not, the first slot of a run always is;
    // 0 or a negative frequency never replaces one.
    static bool IsInterstitialSlot(int adsSeen, int rewardedFrequency);
};
