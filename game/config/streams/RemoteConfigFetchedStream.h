// Hands every record of the remote configuration stream on as IRemoteConfig.
#pragma once

#include "core/streams/SimpleStream.h"
#include "game/config/streams/IRemoteConfigFetchedStream.h"
#include "game/config/streams/IRemoteConfigStream.h"

class RemoteConfigFetchedStream final
    : public Velmo::Common::Rx::SimpleStream<std::shared_ptr<const IRemoteConfig>,
                                             IRemoteConfigFetchedStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
