// The SDK's rewarded completed event on the main thread, delivered at once.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/DirectStream.h"
#include "features/adnetwork/api/AdNetworkDebugOptions.h"
#include "game/ads/IAdNetworkRewardedCompletedStream.h"

namespace Plugins::AdNetwork::Rx::Streams::Rewarded {

// Raises the rewarded completed event from the SDK or, in a development build, from the R key.
// Both reach subscribers as the same Unit, so a reward can be tried out without playing a video.
class AdNetworkRewardedCompletedStream final
    : public DirectStream<Unit, Contracts::Rewarded::IAdNetworkRewardedCompletedStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<Contracts::Rewarded::IAdNetworkRewardedCompletedStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk, AdNetworkDebugOptions& options) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::RewardedCompleted);
        // Must run before the first subscription, which builds the pipeline once; a key set later
        // would be ignored.
        SimulateWith(options.developmentBuild, Velmo::Engine::Key::R);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Rewarded
