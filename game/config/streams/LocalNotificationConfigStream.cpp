/*
 * Init derives the reminder settings stream from the remote configuration stream, mapping each
 * record to one field.
 */
#include "game/config/streams/LocalNotificationConfigStream.h"

#include "core/rx/operators/Select.h"

namespace Rx = Velmo::Common::Rx;

void LocalNotificationConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig |
                  Rx::Select([](const RemoteConfig& config) { return config.localNotificationConfig; }));
}
