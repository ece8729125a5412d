// The SDK's interstitial hidden event on the main thread, held until the player can reach the game.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/FocusGatedStream.h"
#include "game/ads/IAdNetworkInterstitialHiddenStream.h"

namespace Plugins::AdNetwork::Rx::Streams::Interstitial {

class AdNetworkInterstitialHiddenStream final
    : public FocusGatedStream<Unit, Contracts::Interstitial::IAdNetworkInterstitialHiddenStream> {
public:
    using Interfaces =
        Velmo::Common::DI::Interfaces<Contracts::Interstitial::IAdNetworkInterstitialHiddenStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::InterstitialHidden);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Interstitial
