#include "game/config/streams/HintConfigStream.h"

#include "core/rx/operators/Select.h"

void HintConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig |
                  Velmo::Common::Rx::Select([](const RemoteConfig& config) { return config.hintConfig; }));
}
