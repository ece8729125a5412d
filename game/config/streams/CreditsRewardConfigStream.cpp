#include "game/config/streams/CreditsRewardConfigStream.h"

#include "core/rx/operators/Select.h"

void CreditsRewardConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig | Velmo::Common::Rx::Select(
                                     [](const RemoteConfig& config) { return config.creditsRewardConfig; }));
}
