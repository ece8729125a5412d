// Selects the `dailyBonusConfig` entry of every remote configuration value.
#pragma once

#include "core/streams/SimpleStream.h"
#include "game/config/streams/IDailyBonusConfigStream.h"
#include "game/config/streams/IRemoteConfigStream.h"

class DailyBonusConfigStream final
    : public Velmo::Common::Rx::SimpleStream<DailyBonusConfig, IDailyBonusConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
