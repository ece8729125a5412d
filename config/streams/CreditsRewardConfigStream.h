// Selects the `creditsRewardConfig` entry of every remote configuration value.
#pragma once

#include "config/streams/ICreditsRewardConfigStream.h"
#include "config/streams/IRemoteConfigStream.h"
#include "core/streams/SimpleStream.h"

class CreditsRewardConfigStream final
    : public Velmo::Common::Rx::SimpleStream<CreditsRewardConfig, ICreditsRewardConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
