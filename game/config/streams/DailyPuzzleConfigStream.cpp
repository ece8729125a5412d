#include "game/config/streams/DailyPuzzleConfigStream.h"

#include "core/rx/operators/Select.h"

void DailyPuzzleConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig | Velmo::Common::Rx::Select(
                                     [](const RemoteConfig& config) { return config.dailyPuzzleConfig; }));
}
