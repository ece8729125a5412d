// The number of interstitials shown since installation, after each one; replays the latest.
#pragma once

#include "core/rx/observable/IObservable.h"

namespace Ads {

struct IInterstitialSeenCounter : Velmo::Common::Rx::IObservable<int> {};

}  // namespace Ads
