// When the credits-reward step of the end-of-level sequence is over.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

struct ICreditsRewardEnded : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};
