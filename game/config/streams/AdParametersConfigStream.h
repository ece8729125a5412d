// Selects the `adParametersConfig` entry of every remote configuration value.
#pragma once

#include "core/streams/SimpleStream.h"
#include "game/config/streams/IAdParametersConfigStream.h"
#include "game/config/streams/IRemoteConfigStream.h"

class AdParametersConfigStream final
    : public Velmo::Common::Rx::SimpleStream<AdParametersConfig, IAdParametersConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
