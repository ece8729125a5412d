// The daily puzzle rules of every remote configuration value, the current one first.
#pragma once

#include "config/DailyPuzzleConfig.h"
#include "core/rx/observable/IObservable.h"

struct IDailyPuzzleConfigStream : Velmo::Common::Rx::IObservable<DailyPuzzleConfig> {};
