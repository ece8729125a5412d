// Selects the `creditsRewardConfig` entry of every remote configuration value.
#pragma once

#include "core/streams/SimpleStream.h"
#include "game/config/streams/ICreditsRewardConfigStream.h"
#include "game/config/streams/IRemoteConfigStream.h"

class CreditsRewardConfigStream final
    : public Velmo::Common::Rx::SimpleStream<CreditsRewardConfig, ICreditsRewardConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
