// One unit per end-of-level sequence, when it returns to the splash or board view.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/IObservable.h"

struct IEndGameFlowEndedStream : Velmo::Common::Rx::IObservable<Velmo::Common::Rx::Unit> {};
