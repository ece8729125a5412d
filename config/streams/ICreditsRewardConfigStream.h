// The end-of-level credits reward rules of every remote configuration value, the current one first.
#pragma once

#include "config/CreditsRewardConfig.h"
#include "core/rx/observable/IObservable.h"

struct ICreditsRewardConfigStream : Velmo::Common::Rx::IObservable<CreditsRewardConfig> {};
