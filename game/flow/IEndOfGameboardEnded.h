// When the end-of-game animation has finished after the end-of-game view was entered.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

struct IEndOfGameboardEnded : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};
