// The SDK's interstitial error event on the main thread, held until the player can reach the game.
#pragma once

#include "core/di/Interfaces.h"
#include "features/adnetwork/FocusGatedStream.h"
#include "game/ads/IAdNetworkInterstitialErrorStream.h"

#include <string>

namespace Plugins::AdNetwork::Rx::Streams::Interstitial {

class AdNetworkInterstitialErrorStream final
    : public FocusGatedStream<std::string, Contracts::Interstitial::IAdNetworkInterstitialErrorStream> {
public:
    using Interfaces =
        Velmo::Common::DI::Interfaces<Contracts::Interstitial::IAdNetworkInterstitialErrorStream>;

    void Init(Velmo::Platform::IAdNetworkSdk& sdk) {
        Setup(sdk, Velmo::Platform::AdNetworkEvent::InterstitialError);
    }
};

}  // namespace Plugins::AdNetwork::Rx::Streams::Interstitial
