#include "game/config/streams/AdParametersConfigStream.h"

#include "core/rx/operators/Select.h"

void AdParametersConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig | Velmo::Common::Rx::Select(
                                     [](const RemoteConfig& config) { return config.adParametersConfig; }));
}
