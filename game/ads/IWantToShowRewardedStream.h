// The game wants a rewarded video shown for this source.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/ads/RewardedAdSourceType.h"

namespace Plugins::AdNetwork::Rx::Contracts::ToImplement {

struct IWantToShowRewardedStream
    : Velmo::Common::Rx::IObservable<Plugins::AdNetwork::Rx::RewardedAdSourceType> {};

}  // namespace Plugins::AdNetwork::Rx::Contracts::ToImplement
