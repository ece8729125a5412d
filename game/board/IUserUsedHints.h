// One result per hint request: true when the hint was bought. The hints publish it; the move
// registration records each bought hint.
#pragma once

#include "core/rx/observable/IObservable.h"

struct IUserUsedHints : Velmo::Common::Rx::IObservable<bool> {};
