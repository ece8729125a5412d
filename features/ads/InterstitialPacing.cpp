/*
 * Holds the pacing arithmetic as pure functions: Fold steps the state and calls IsAdShowable for
 * requests, and IsInterstitialSlot separately picks the kind of slot.
 */
#include "features/ads/InterstitialPacing.h"

#include <cstdint>

bool InterstitialPacing::IsAdShowable(const InterstitialConfig& config, int progression,
                                      float delaySinceLastAdSeen, int wantToShowCount) {
    // Minimum progression is a hard gate, checked before the operator, so an Or cannot get round
    // it.
    if (progression < config.minProgression) return false;
    const bool timeElapsed = delaySinceLastAdSeen >= static_cast<float>(config.capingInSeconds);
    const bool enoughRequests = wantToShowCount >= config.frequency;
    if (config.conditionOperator != InterstitialConfig::BooleanOp::And) return timeElapsed || enoughRequests;
    return timeElapsed && enoughRequests;
}

InterstitialPacing::Accumulation InterstitialPacing::Fold(const Accumulation& state, bool adSeen,
                                                          const InterstitialConfig& config, int progression,
                                                          float now) {
    if (adSeen) return {now, 0, false};
    // The current request is included: with a frequency of 2, the second request after an ad meets
    // the limit.
    const int count = state.WantToShowCount + 1;
    return {state.LastAdSeenTime, count,
            IsAdShowable(config, progression, now - state.LastAdSeenTime, count)};
}

bool InterstitialPacing::IsInterstitialSlot(int adsSeen, int rewardedFrequency) {
    // The first slot of a run is always an interstitial.
    if (rewardedFrequency == 0 || adsSeen == 0) return true;
    // 64-bit, so that the lowest frequency has a predecessor and -1 divides every count.
    const std::int64_t frequency = rewardedFrequency;
    // With a frequency of 3, counts 2 and 5 give false, the third and sixth slots. With 1, every
    // slot after the first does.
    return static_cast<std::int64_t>(adsSeen) % frequency != frequency - 1;
}
