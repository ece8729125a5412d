// The rating prompt rules of every remote configuration value, the current one first.
#pragma once

#include "config/RatingConfig.h"
#include "core/rx/observable/IObservable.h"

struct IRatingConfigStream : Velmo::Common::Rx::IObservable<RatingConfig> {};
