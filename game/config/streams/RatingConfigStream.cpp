/*
 * Derives a stream of rating settings by copying them out of each configuration record.
 */
#include "game/config/streams/RatingConfigStream.h"

#include "core/rx/operators/Select.h"

namespace Rx = Velmo::Common::Rx;

void RatingConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig | Rx::Select([](const RemoteConfig& config) { return config.ratingConfig; }));
}
