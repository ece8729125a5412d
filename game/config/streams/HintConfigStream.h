// Selects the `hintConfig` entry of every remote configuration value.
#pragma once

#include "core/streams/SimpleStream.h"
#include "game/config/streams/IHintConfigStream.h"
#include "game/config/streams/IRemoteConfigStream.h"

class HintConfigStream final
    : public Velmo::Common::Rx::SimpleStream<Velmo::Common::User::HintConfig, IHintConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
