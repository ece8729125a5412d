// A rewarded video came on screen.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Ads {

struct IRewardedShownStream : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};

}  // namespace Ads
