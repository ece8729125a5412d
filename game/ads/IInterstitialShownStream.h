// An interstitial has been shown, told once the player can reach the game again (normally after
// it closed).
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Ads {

struct IInterstitialShownStream : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};

}  // namespace Ads
