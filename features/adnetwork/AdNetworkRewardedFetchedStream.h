// The SDK's rewarded fetched event on the main thread, delivered at once.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/DirectStream.h"
#include "features/adnetwork/api/AdNetworkDebugOptions.h"
#include "game/ads/IAdNetworkRewardedFetchedStream.h"

namespace Plugins::AdNetwork::Rx::Streams::Rewarded {

// Raises the rewarded fetched event from the SDK or, in a development build, from the F key. A
// press only notifies subscribers: it makes no SDK call, so it doesn't mean that a video is
// loaded.
class AdNetworkRewardedFetchedStream final
    : public DirectStream<Unit, Contracts::Rewarded::IAdNetworkRewardedFetchedStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<Contracts::Rewarded::IAdNetworkRewardedFetchedStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk, AdNetworkDebugOptions& options) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::RewardedFetched);
        // The flag is read once here; changing the options afterwards neither adds nor removes the
        // key.
        SimulateWith(options.developmentBuild, Velmo::Engine::Key::F);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Rewarded
