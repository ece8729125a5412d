// Whether a rewarded video may be offered now: the network has fetched one that has not been
// used or lost since, and the cooldown of the latest configuration allows it. Looked at again on
// every return to the game and once a minute, so that an ended cooldown shows within a minute.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/RepeatableStream.h"
#include "game/ads/IAdNetworkRewardedErrorStream.h"
#include "game/ads/IAdNetworkRewardedFetchErrorStream.h"
#include "game/ads/IAdNetworkRewardedFetchedStream.h"
#include "game/ads/IAdNetworkRewardedShownStream.h"
#include "game/ads/IRewardedReadyStream.h"
#include "game/config/streams/IAdParametersConfigStream.h"

#include <chrono>

namespace Ads {

class RewardedReadyStream final : public Velmo::Common::Rx::RepeatableStream<bool, IRewardedReadyStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IRewardedReadyStream>;

    static constexpr std::chrono::minutes Recheck{1};

    void Init(Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedFetchedStream& fetched,
              Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedFetchErrorStream& fetchError,
              Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedErrorStream& error,
              Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedShownStream& shown,
              IAdParametersConfigStream& adParameters);
};

}  // namespace Ads
