// Hands every record of the remote configuration stream on as IRemoteConfig.
#pragma once

#include "config/streams/IRemoteConfigFetchedStream.h"
#include "config/streams/IRemoteConfigStream.h"
#include "core/streams/SimpleStream.h"

class RemoteConfigFetchedStream final
    : public Velmo::Common::Rx::SimpleStream<std::shared_ptr<const IRemoteConfig>,
                                             IRemoteConfigFetchedStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
