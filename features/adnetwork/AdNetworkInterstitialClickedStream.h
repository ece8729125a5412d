// The SDK's interstitial clicked event on the main thread, held until the player can reach the game.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/FocusGatedStream.h"
#include "game/ads/IAdNetworkInterstitialClickedStream.h"

namespace Plugins::AdNetwork::Rx::Streams::Interstitial {

class AdNetworkInterstitialClickedStream final
    : public FocusGatedStream<Unit, Contracts::Interstitial::IAdNetworkInterstitialClickedStream> {
public:
    using Interfaces =
        Velmo::Common::DI::Interfaces<Contracts::Interstitial::IAdNetworkInterstitialClickedStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::InterstitialClicked);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Interstitial
