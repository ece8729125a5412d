// Every rewarded video that came on screen.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/Unit.h"
#include "core/streams/SharedStream.h"
#include "game/ads/IAdNetworkRewardedShownStream.h"
#include "game/ads/IRewardedShownStream.h"

namespace Ads {

// Republishes the ad network's shown events under IRewardedShownStream, so listeners in the game
// need not know the network's own stream type.
class RewardedShownStream final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::Rx::Unit, IRewardedShownStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IRewardedShownStream>;

    // Attaches the source; the units pass through unchanged, without filter or delay.
    void Init(Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedShownStream& shown) {
        SetObservable(shown);
    }
};

}  // namespace Ads
