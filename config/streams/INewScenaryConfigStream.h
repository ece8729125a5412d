// The new-scenery period of every remote configuration value, the current one first.
#pragma once

#include "config/NewScenaryConfig.h"
#include "core/rx/observable/IObservable.h"

struct INewScenaryConfigStream : Velmo::Common::Rx::IObservable<NewScenaryConfig> {};
