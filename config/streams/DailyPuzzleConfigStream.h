// Selects the `dailyPuzzleConfig` entry of every remote configuration value.
#pragma once

#include "config/streams/IDailyPuzzleConfigStream.h"
#include "config/streams/IRemoteConfigStream.h"
#include "core/streams/SimpleStream.h"

class DailyPuzzleConfigStream final
    : public Velmo::Common::Rx::SimpleStream<DailyPuzzleConfig, IDailyPuzzleConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
