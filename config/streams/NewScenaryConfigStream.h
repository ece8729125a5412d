// Selects the `newScenaryConfig` entry of every remote configuration value.
#pragma once

#include "config/streams/INewScenaryConfigStream.h"
#include "config/streams/IRemoteConfigStream.h"
#include "core/streams/SimpleStream.h"

class NewScenaryConfigStream final
    : public Velmo::Common::Rx::SimpleStream<NewScenaryConfig, INewScenaryConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
