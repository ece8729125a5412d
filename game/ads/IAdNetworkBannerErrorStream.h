// The banner failed, with the network's error code. Released on the first frame the player can reach the
// game, in arrival order.
#pragma once

#include "core/rx/observable/IObservable.h"

#include <string>

namespace Plugins::AdNetwork::Rx::Contracts::Banner {

struct IAdNetworkBannerErrorStream : Velmo::Common::Rx::IObservable<std::string> {};

}  // namespace Plugins::AdNetwork::Rx::Contracts::Banner
