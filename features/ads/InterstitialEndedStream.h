// Every interstitial closed.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/Unit.h"
#include "core/streams/SharedStream.h"
#include "game/ads/IAdNetworkInterstitialHiddenStream.h"
#include "game/ads/IInterstitialEndedStream.h"

namespace Ads {

// Republishes the ad network's hidden event as IInterstitialEndedStream. Init hands the source to
// SharedStream as it is, with no filter, delay or conversion, so the end of an interstitial is
// exactly its hidden event.
class InterstitialEndedStream final
    : public Velmo::Common::Rx::SharedStream<Velmo::Common::Rx::Unit, IInterstitialEndedStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IInterstitialEndedStream>;

    void Init(Plugins::AdNetwork::Rx::Contracts::Interstitial::IAdNetworkInterstitialHiddenStream& hidden) {
        SetObservable(hidden);
    }
};

}  // namespace Ads
