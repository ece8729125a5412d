// The SDK's rewarded hidden event on the main thread, delivered at once.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/DirectStream.h"
#include "features/adnetwork/api/AdNetworkDebugOptions.h"
#include "game/ads/IAdNetworkRewardedHiddenStream.h"

namespace Plugins::AdNetwork::Rx::Streams::Rewarded {

// Raises the rewarded hidden event from the SDK or, in a development build, from the H key. The
// key is independent of the other simulated events, so playing a whole video by hand takes a
// separate press for its outcome.
class AdNetworkRewardedHiddenStream final
    : public DirectStream<Unit, Contracts::Rewarded::IAdNetworkRewardedHiddenStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<Contracts::Rewarded::IAdNetworkRewardedHiddenStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk, AdNetworkDebugOptions& options) {
        // Keeps the SDK's address for later subscriptions, so the SDK must outlive this stream.
        Setup(sdk, Velmo::Platform::AdNetworkEvent::RewardedHidden);
        SimulateWith(options.developmentBuild, Velmo::Engine::Key::H);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Rewarded
