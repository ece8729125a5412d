// The rating prompt rules of every remote configuration value, the current one first.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/config/RatingConfig.h"

struct IRatingConfigStream : Velmo::Common::Rx::IObservable<RatingConfig> {};
