// The ad pacing rules of every remote configuration value, the current one first.
#pragma once

#include "config/AdParametersConfig.h"
#include "core/rx/observable/IObservable.h"

struct IAdParametersConfigStream : Velmo::Common::Rx::IObservable<AdParametersConfig> {};
