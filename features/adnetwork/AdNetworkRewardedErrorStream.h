// The SDK's rewarded error event on the main thread, delivered at once.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/DirectStream.h"
#include "features/adnetwork/api/AdNetworkDebugOptions.h"
#include "game/ads/IAdNetworkRewardedErrorStream.h"

#include <string>

namespace Plugins::AdNetwork::Rx::Streams::Rewarded {

// Raises the rewarded error event with the SDK's error code as its text; in a development build
// the E key raises it too, so error handling can be tried without a failing video.
class AdNetworkRewardedErrorStream final
    : public DirectStream<std::string, Contracts::Rewarded::IAdNetworkRewardedErrorStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<Contracts::Rewarded::IAdNetworkRewardedErrorStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk, AdNetworkDebugOptions& options) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::RewardedError);
        // The text stands where the SDK's code would be: pressing E gives subscribers "Manual
        // Error", while a real failure gives them the code unchanged.
        SimulateWith(options.developmentBuild, Velmo::Engine::Key::E, "Manual Error");
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Rewarded
