// The SDK's banner error event on the main thread, held until the player can reach the game.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/FocusGatedStream.h"
#include "game/ads/IAdNetworkBannerErrorStream.h"

#include <string>

namespace Plugins::AdNetwork::Rx::Streams::Banner {

class AdNetworkBannerErrorStream final
    : public FocusGatedStream<std::string, Contracts::Banner::IAdNetworkBannerErrorStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<Contracts::Banner::IAdNetworkBannerErrorStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::BannerError);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Banner
