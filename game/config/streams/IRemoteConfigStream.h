// The remote configuration record: the one built at start, then one per successful fetch; a new
// subscriber first gets the current one.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/config/RemoteConfig.h"

struct IRemoteConfigStream : Velmo::Common::Rx::IObservable<RemoteConfig> {};
