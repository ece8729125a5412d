// One unit per developer level jump, once the player's progression has been moved.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

struct ILevelJumpStream : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};
