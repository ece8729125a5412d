/*
 * Init derives the credits reward stream from the remote configuration stream, mapping each record
 * to one field.
 */
#include "game/config/streams/CreditsRewardConfigStream.h"

#include "core/rx/operators/Select.h"

namespace Rx = Velmo::Common::Rx;

void CreditsRewardConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig |
                  Rx::Select([](const RemoteConfig& config) { return config.creditsRewardConfig; }));
}
