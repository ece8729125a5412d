// The SDK's banner loaded event on the main thread, held until the player can reach the game.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/FocusGatedStream.h"
#include "game/ads/IAdNetworkBannerLoadedStream.h"

namespace Plugins::AdNetwork::Rx::Streams::Banner {

class AdNetworkBannerLoadedStream final
    : public FocusGatedStream<Unit, Contracts::Banner::IAdNetworkBannerLoadedStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<Contracts::Banner::IAdNetworkBannerLoadedStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::BannerLoaded);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Banner
