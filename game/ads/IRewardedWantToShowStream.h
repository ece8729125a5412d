// Where every requester asks for a rewarded video; each request gets one outcome on
// IRewardedEndedStream, unless a newer request replaces it first.
#pragma once

#include "game/ads/IWantToShowRewardedStream.h"
#include "game/ads/RewardedAdSourceType.h"

namespace Ads {

struct IRewardedWantToShowStream : Plugins::AdNetwork::Rx::Contracts::ToImplement::IWantToShowRewardedStream {
    virtual void Show(Plugins::AdNetwork::Rx::RewardedAdSourceType source) = 0;
};

}  // namespace Ads
