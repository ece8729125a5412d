// The hint price of every remote configuration value, the current one first.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/config/HintConfig.h"

struct IHintConfigStream : Velmo::Common::Rx::IObservable<Velmo::Common::User::HintConfig> {};
