// Selects the `dailyBonusConfig` entry of every remote configuration value.
#pragma once

#include "config/streams/IDailyBonusConfigStream.h"
#include "config/streams/IRemoteConfigStream.h"
#include "core/streams/SimpleStream.h"

class DailyBonusConfigStream final
    : public Velmo::Common::Rx::SimpleStream<DailyBonusConfig, IDailyBonusConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
