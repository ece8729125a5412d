/*
 * Init derives the scenery step stream from the remote configuration stream, mapping each record
 * to one field.
 */
#include "game/config/streams/NewScenaryConfigStream.h"

#include "core/rx/operators/Select.h"

namespace Rx = Velmo::Common::Rx;

void NewScenaryConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig |
                  Rx::Select([](const RemoteConfig& config) { return config.newScenaryConfig; }));
}
