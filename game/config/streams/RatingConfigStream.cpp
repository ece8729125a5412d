#include "game/config/streams/RatingConfigStream.h"

#include "core/rx/operators/Select.h"

void RatingConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig |
                  Velmo::Common::Rx::Select([](const RemoteConfig& config) { return config.ratingConfig; }));
}
