// The outcome of one rewarded-video request: watched to the end (pays `amount`), failed while
// showing, closed before the end, or no video to show at request time.
#pragma once

#include "game/ads/RewardedAdSourceType.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Ads {

struct AdRewardData {
    bool hasReward = false;
    bool isError = false;
    bool wasShown = false;
    Plugins::AdNetwork::Rx::RewardedAdSourceType source;
    std::int32_t amount = 0;

    static AdRewardData Watched(Plugins::AdNetwork::Rx::RewardedAdSourceType source, std::int32_t amount) {
        return {true, false, true, std::move(source), amount};
    }
    static AdRewardData Failed(Plugins::AdNetwork::Rx::RewardedAdSourceType source) {
        return {false, true, true, std::move(source), 0};
    }
    static AdRewardData ClosedEarly(Plugins::AdNetwork::Rx::RewardedAdSourceType source) {
        return {false, false, true, std::move(source), 0};
    }
    static AdRewardData NotAvailable(Plugins::AdNetwork::Rx::RewardedAdSourceType source) {
        return {false, false, false, std::move(source), 0};
    }

    friend bool operator==(const AdRewardData&, const AdRewardData&) = default;
};

}  // namespace Ads
