// Whether the current board still has solution cells that no hint has revealed.
#pragma once

#include "core/rx/observable/IObservable.h"

struct IHintAvailableStream : Velmo::Common::Rx::IObservable<bool> {};
