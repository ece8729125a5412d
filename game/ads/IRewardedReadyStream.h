// Whether a rewarded video may be offered now: one is loaded and the cooldown allows it. Replays
// the latest value; emits only changes.
#pragma once

#include "core/rx/observable/IObservable.h"

namespace Ads {

struct IRewardedReadyStream : Velmo::Common::Rx::IObservable<bool> {};

}  // namespace Ads
