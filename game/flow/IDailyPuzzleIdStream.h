// The identifier of the daily puzzle on offer, whenever the daily-puzzle state changes. The
// daily-puzzle feature feeds it; the level flow picks the daily level from it on a click.
#pragma once

#include "core/rx/observable/IObservable.h"

struct IDailyPuzzleIdStream : Velmo::Common::Rx::IObservable<int> {};
