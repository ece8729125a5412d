// The SDK's banner shown event on the main thread, held until the player can reach the game.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/FocusGatedStream.h"
#include "game/ads/IAdNetworkBannerShownStream.h"

namespace Plugins::AdNetwork::Rx::Streams::Banner {

class AdNetworkBannerShownStream final
    : public FocusGatedStream<Unit, Contracts::Banner::IAdNetworkBannerShownStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<Contracts::Banner::IAdNetworkBannerShownStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::BannerShown);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Banner
