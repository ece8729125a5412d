// The daily bonus rules of every remote configuration value, the current one first.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/config/DailyBonusConfig.h"

struct IDailyBonusConfigStream : Velmo::Common::Rx::IObservable<DailyBonusConfig> {};
