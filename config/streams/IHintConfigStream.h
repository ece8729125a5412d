// The hint price of every remote configuration value, the current one first.
#pragma once

#include "config/HintConfig.h"
#include "core/rx/observable/IObservable.h"

struct IHintConfigStream : Velmo::Common::Rx::IObservable<Velmo::Common::User::HintConfig> {};
