#include "game/config/streams/DailyBonusConfigStream.h"

#include "core/rx/operators/Select.h"

void DailyBonusConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig | Velmo::Common::Rx::Select(
                                     [](const RemoteConfig& config) { return config.dailyBonusConfig; }));
}
