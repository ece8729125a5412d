// The rewarded video was closed. Delivered on the main thread at once; in development builds the key H raises
// it too.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Plugins::AdNetwork::Rx::Contracts::Rewarded {

struct IAdNetworkRewardedHiddenStream : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};

}  // namespace Plugins::AdNetwork::Rx::Contracts::Rewarded
