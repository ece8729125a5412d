#include "game/config/streams/NewScenaryConfigStream.h"

#include "core/rx/operators/Select.h"

void NewScenaryConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig | Velmo::Common::Rx::Select(
                                     [](const RemoteConfig& config) { return config.newScenaryConfig; }));
}
