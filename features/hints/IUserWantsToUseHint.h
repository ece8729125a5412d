// The player's hint requests.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

struct IUserWantsToUseHint : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};
