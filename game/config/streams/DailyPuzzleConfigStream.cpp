/*
 * Init derives the daily puzzle stream from the remote configuration stream, mapping each record
 * to one field.
 */
#include "game/config/streams/DailyPuzzleConfigStream.h"

#include "core/rx/operators/Select.h"

namespace Rx = Velmo::Common::Rx;

void DailyPuzzleConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig |
                  Rx::Select([](const RemoteConfig& config) { return config.dailyPuzzleConfig; }));
}
