// The daily bonus rules of every remote configuration value, the current one first.
#pragma once

#include "config/DailyBonusConfig.h"
#include "core/rx/observable/IObservable.h"

struct IDailyBonusConfigStream : Velmo::Common::Rx::IObservable<DailyBonusConfig> {};
