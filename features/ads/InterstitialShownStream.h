// Every interstitial shown, as the adapter releases it: once the player can reach the game again.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/Unit.h"
#include "core/streams/SharedStream.h"
#include "game/ads/IAdNetworkInterstitialShownStream.h"
#include "game/ads/IInterstitialShownStream.h"

namespace Ads {

class InterstitialShownStream final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::Rx::Unit, IInterstitialShownStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IInterstitialShownStream>;

    void Init(Plugins::AdNetwork::Rx::Contracts::Interstitial::IAdNetworkInterstitialShownStream& shown) {
        SetObservable(shown);
    }
};

}  // namespace Ads
