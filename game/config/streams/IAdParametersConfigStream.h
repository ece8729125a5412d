// The ad pacing rules of every remote configuration value, the current one first.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/config/AdParametersConfig.h"

struct IAdParametersConfigStream : Velmo::Common::Rx::IObservable<AdParametersConfig> {};
