// The end-of-level credits reward rules of every remote configuration value, the current one first.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/config/CreditsRewardConfig.h"

struct ICreditsRewardConfigStream : Velmo::Common::Rx::IObservable<CreditsRewardConfig> {};
