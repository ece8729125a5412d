// The rewarded video was clicked. Delivered on the main thread at once.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Plugins::AdNetwork::Rx::Contracts::Rewarded {

struct IAdNetworkRewardedClickedStream : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};

}  // namespace Plugins::AdNetwork::Rx::Contracts::Rewarded
