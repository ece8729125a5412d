// The paced decisions to show an interstitial, which the ad network adapter turns into SDK calls.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/Unit.h"
#include "core/streams/SubjectStream.h"
#include "game/ads/IWantToShowInterstitialStream.h"

namespace Ads {

class DoShowInterstitialStream final
    : public Velmo::Common::Rx::SubjectStream<
          Velmo::Common::Rx::Unit,
          Plugins::AdNetwork::Rx::Contracts::ToImplement::IWantToShowInterstitialStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<
        Plugins::AdNetwork::Rx::Contracts::ToImplement::IWantToShowInterstitialStream>;
};

}  // namespace Ads
