// Selects the `hintConfig` entry of every remote configuration value.
#pragma once

#include "config/streams/IHintConfigStream.h"
#include "config/streams/IRemoteConfigStream.h"
#include "core/streams/SimpleStream.h"

class HintConfigStream final
    : public Velmo::Common::Rx::SimpleStream<Velmo::Common::User::HintConfig, IHintConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
