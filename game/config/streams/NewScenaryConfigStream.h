// Selects the `newScenaryConfig` entry of every remote configuration value.
#pragma once

#include "core/streams/SimpleStream.h"
#include "game/config/streams/INewScenaryConfigStream.h"
#include "game/config/streams/IRemoteConfigStream.h"

class NewScenaryConfigStream final
    : public Velmo::Common::Rx::SimpleStream<NewScenaryConfig, INewScenaryConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
