#include "game/config/streams/LocalNotificationConfigStream.h"

#include "core/rx/operators/Select.h"

void LocalNotificationConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig | Velmo::Common::Rx::Select([](const RemoteConfig& config) {
                      return config.localNotificationConfig;
                  }));
}
