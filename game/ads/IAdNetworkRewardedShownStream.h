// The rewarded video was shown. Delivered on the main thread at once.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Plugins::AdNetwork::Rx::Contracts::Rewarded {

struct IAdNetworkRewardedShownStream : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};

}  // namespace Plugins::AdNetwork::Rx::Contracts::Rewarded
