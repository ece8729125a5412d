// Selects the `ratingConfig` entry of every remote configuration value.
#pragma once

#include "config/streams/IRatingConfigStream.h"
#include "config/streams/IRemoteConfigStream.h"
#include "core/streams/SimpleStream.h"

class RatingConfigStream final : public Velmo::Common::Rx::SimpleStream<RatingConfig, IRatingConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
