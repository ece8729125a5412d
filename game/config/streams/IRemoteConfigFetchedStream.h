// Every remote configuration record, seen as what the service says beyond the rules.
#pragma once

#include "core/rx/observable/IObservable.h"
#include "game/config/IRemoteConfig.h"

#include <memory>

struct IRemoteConfigFetchedStream : Velmo::Common::Rx::IObservable<std::shared_ptr<const IRemoteConfig>> {};
