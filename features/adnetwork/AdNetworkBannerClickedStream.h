// The SDK's banner clicked event on the main thread, held until the player can reach the game.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/FocusGatedStream.h"
#include "game/ads/IAdNetworkBannerClickedStream.h"

namespace Plugins::AdNetwork::Rx::Streams::Banner {

class AdNetworkBannerClickedStream final
    : public FocusGatedStream<Unit, Contracts::Banner::IAdNetworkBannerClickedStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<Contracts::Banner::IAdNetworkBannerClickedStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::BannerClicked);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Banner
