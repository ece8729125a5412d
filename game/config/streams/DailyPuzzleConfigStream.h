// Selects the `dailyPuzzleConfig` entry of every remote configuration value.
#pragma once

#include "core/streams/SimpleStream.h"
#include "game/config/streams/IDailyPuzzleConfigStream.h"
#include "game/config/streams/IRemoteConfigStream.h"

class DailyPuzzleConfigStream final
    : public Velmo::Common::Rx::SimpleStream<DailyPuzzleConfig, IDailyPuzzleConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
