// The SDK's rewarded shown event on the main thread, delivered at once.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/DirectStream.h"
#include "game/ads/IAdNetworkRewardedShownStream.h"

namespace Plugins::AdNetwork::Rx::Streams::Rewarded {

class AdNetworkRewardedShownStream final
    : public DirectStream<Unit, Contracts::Rewarded::IAdNetworkRewardedShownStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<Contracts::Rewarded::IAdNetworkRewardedShownStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::RewardedShown);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Rewarded
