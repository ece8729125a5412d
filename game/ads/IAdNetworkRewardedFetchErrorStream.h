// No rewarded video could be fetched, with the network's error code. Delivered on the main thread at once.
#pragma once

#include "core/rx/observable/IObservable.h"

#include <string>

namespace Plugins::AdNetwork::Rx::Contracts::Rewarded {

struct IAdNetworkRewardedFetchErrorStream : Velmo::Common::Rx::IObservable<std::string> {};

}  // namespace Plugins::AdNetwork::Rx::Contracts::Rewarded
