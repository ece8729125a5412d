// The new-scenery period of every remote configuration value, the current one first.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/config/NewScenaryConfig.h"

struct INewScenaryConfigStream : Velmo::Common::Rx::IObservable<NewScenaryConfig> {};
