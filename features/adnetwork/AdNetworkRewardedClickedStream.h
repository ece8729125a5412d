// The SDK's rewarded clicked event on the main thread, delivered at once.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/DirectStream.h"
#include "game/ads/IAdNetworkRewardedClickedStream.h"

namespace Plugins::AdNetwork::Rx::Streams::Rewarded {

class AdNetworkRewardedClickedStream final
    : public DirectStream<Unit, Contracts::Rewarded::IAdNetworkRewardedClickedStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<Contracts::Rewarded::IAdNetworkRewardedClickedStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::RewardedClicked);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Rewarded
