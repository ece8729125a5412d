/*
 * Init derives the ad parameters stream from the remote configuration stream, mapping each record
 * to one field.
 */
#include "game/config/streams/AdParametersConfigStream.h"

#include "core/rx/operators/Select.h"

namespace Rx = Velmo::Common::Rx;

void AdParametersConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig |
                  Rx::Select([](const RemoteConfig& config) { return config.adParametersConfig; }));
}
