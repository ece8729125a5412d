// The daily puzzle rules of every remote configuration value, the current one first.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/config/DailyPuzzleConfig.h"

struct IDailyPuzzleConfigStream : Velmo::Common::Rx::IObservable<DailyPuzzleConfig> {};
