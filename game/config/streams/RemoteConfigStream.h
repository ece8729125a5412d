// The remote configuration record: starts the service one frame after its first subscriber,
// publishes the record built from the defaults and whatever the service already holds, then one
// record per successful fetch; every subscriber first gets the latest.
#pragma once

#include "core/streams/RepeatableStream.h"
#include "game/config/streams/IRemoteConfigStream.h"

class RemoteConfigStream final
    : public Velmo::Common::Rx::RepeatableStream<RemoteConfig, IRemoteConfigStream> {
public:
    // `defaultConfig` is the record read from the built-in default configuration text.
    void Init(const RemoteConfig& defaultConfig);
};
