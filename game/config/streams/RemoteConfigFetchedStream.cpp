/*
 * Copies each incoming record into a shared read-only object, so a subscriber can keep it
 * independently of the source's record.
 */
#include "game/config/streams/RemoteConfigFetchedStream.h"

#include "core/rx/operators/Select.h"

namespace Rx = Velmo::Common::Rx;

void RemoteConfigFetchedStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig | Rx::Select([](const RemoteConfig& config) {
                      return std::shared_ptr<const IRemoteConfig>(std::make_shared<RemoteConfig>(config));
                  }));
}
