// The SDK's interstitial shown event on the main thread, held until the player can reach the game.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/FocusGatedStream.h"
#include "game/ads/IAdNetworkInterstitialShownStream.h"

namespace Plugins::AdNetwork::Rx::Streams::Interstitial {

class AdNetworkInterstitialShownStream final
    : public FocusGatedStream<Unit, Contracts::Interstitial::IAdNetworkInterstitialShownStream> {
public:
    using Interfaces =
        Velmo::Common::DI::Interfaces<Contracts::Interstitial::IAdNetworkInterstitialShownStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::InterstitialShown);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Interstitial
