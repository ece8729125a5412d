#include "game/config/streams/RemoteConfigFetchedStream.h"

#include "core/rx/operators/Select.h"

void RemoteConfigFetchedStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig | Velmo::Common::Rx::Select([](const RemoteConfig& config) {
                      return std::shared_ptr<const IRemoteConfig>(std::make_shared<RemoteConfig>(config));
                  }));
}
