// Selects the `localNotificationConfig` entry of every remote configuration value.
#pragma once

#include "config/streams/ILocalNotificationConfigStream.h"
#include "config/streams/IRemoteConfigStream.h"
#include "core/streams/SimpleStream.h"

class LocalNotificationConfigStream final
    : public Velmo::Common::Rx::SimpleStream<LocalNotificationConfig, ILocalNotificationConfigStream> {
public:
    void Init(IRemoteConfigStream& remoteConfig);
};
