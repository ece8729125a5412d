// The daily puzzle's state whenever it changes, checked every second; a late subscriber gets only
// the changes after it came.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "features/dailypuzzle/DailyPuzzleData.h"

struct IDailyPuzzleStream : Velmo::Common::Rx::IObservable<DailyPuzzleData> {};
