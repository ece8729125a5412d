// The game wants an interstitial shown now (already paced); shown only if the network has one ready.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Plugins::AdNetwork::Rx::Contracts::ToImplement {

struct IWantToShowInterstitialStream : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};

}  // namespace Plugins::AdNetwork::Rx::Contracts::ToImplement
