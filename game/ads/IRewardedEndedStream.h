// One outcome per rewarded-video request, shared, not replayed.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/ads/AdRewardData.h"

namespace Ads {

struct IRewardedEndedStream : Velmo::Common::Rx::IObservable<AdRewardData> {};

}  // namespace Ads
