// Counts the interstitials shown since installation under "issc", from its first subscriber on.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/RepeatableStream.h"
#include "game/ads/IInterstitialSeenCounter.h"
#include "game/ads/IInterstitialShownStream.h"

namespace Ads {

class InterstitialSeenCounter final
    : public Velmo::Common::Rx::RepeatableStream<int, IInterstitialSeenCounter> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IInterstitialSeenCounter>;

    void Init(IInterstitialShownStream& shown);
};

}  // namespace Ads
