// Selects the `localNotificationConfig` entry of every remote configuration value.
#pragma once

#include "core/streams/SimpleStream.h"
#include "game/config/streams/ILocalNotificationConfigStream.h"
#include "game/config/streams/IRemoteConfigStream.h"

class LocalNotificationConfigStream final
    : public Velmo::Common::Rx::SimpleStream<LocalNotificationConfig, ILocalNotificationConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
