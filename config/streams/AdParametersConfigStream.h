// Selects the `adParametersConfig` entry of every remote configuration value.
#pragma once

#include "config/streams/IAdParametersConfigStream.h"
#include "config/streams/IRemoteConfigStream.h"
#include "core/streams/SimpleStream.h"

class AdParametersConfigStream final
    : public Velmo::Common::Rx::SimpleStream<AdParametersConfig, IAdParametersConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
