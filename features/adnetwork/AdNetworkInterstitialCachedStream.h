// The SDK's interstitial cached event on the main thread, held until the player can reach the game.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/FocusGatedStream.h"
#include "game/ads/IAdNetworkInterstitialCachedStream.h"

namespace Plugins::AdNetwork::Rx::Streams::Interstitial {

class AdNetworkInterstitialCachedStream final
    : public FocusGatedStream<Unit, Contracts::Interstitial::IAdNetworkInterstitialCachedStream> {
public:
    using Interfaces =
        Velmo::Common::DI::Interfaces<Contracts::Interstitial::IAdNetworkInterstitialCachedStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::InterstitialCached);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Interstitial
