// Selects the `ratingConfig` entry of every remote configuration value.
#pragma once

#include "core/streams/SimpleStream.h"
#include "game/config/streams/IRatingConfigStream.h"
#include "game/config/streams/IRemoteConfigStream.h"

class RatingConfigStream final : public Velmo::Common::Rx::SimpleStream<RatingConfig, IRatingConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
