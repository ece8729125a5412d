// An interstitial was closed.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Ads {

struct IInterstitialEndedStream : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};

}  // namespace Ads
