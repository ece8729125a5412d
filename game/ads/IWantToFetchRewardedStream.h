// The game wants a rewarded video fetched (pre-loaded) now.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

namespace Plugins::AdNetwork::Rx::Contracts::ToImplement {

struct IWantToFetchRewardedStream : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};

}  // namespace Plugins::AdNetwork::Rx::Contracts::ToImplement
