// One result per hint request: true when the hint was bought.
#pragma once

#include "core/rx/observable/IObservable.h"

struct IUserUsedHints : Velmo::Common::Rx::IObservable<bool> {};
