// The SDK's rewarded fetch error event on the main thread, delivered at once.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/DirectStream.h"
#include "game/ads/IAdNetworkRewardedFetchErrorStream.h"

#include <string>

namespace Plugins::AdNetwork::Rx::Streams::Rewarded {

class AdNetworkRewardedFetchErrorStream final
    : public DirectStream<std::string, Contracts::Rewarded::IAdNetworkRewardedFetchErrorStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<Contracts::Rewarded::IAdNetworkRewardedFetchErrorStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::RewardedFetchError);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Rewarded
