// The rewarded video failed while showing, with the network's error code. Delivered on the main thread at
// once; in development builds the key E raises it too ("Manual Error").
#pragma once

#include "core/rx/observable/IObservable.h"

#include <string>

namespace Plugins::AdNetwork::Rx::Contracts::Rewarded {

struct IAdNetworkRewardedErrorStream : Velmo::Common::Rx::IObservable<std::string> {};

}  // namespace Plugins::AdNetwork::Rx::Contracts::Rewarded
