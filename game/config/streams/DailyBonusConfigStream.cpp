/*
 * Init derives the daily bonus stream from the remote configuration stream, mapping each record to
 * one field.
 */
#include "game/config/streams/DailyBonusConfigStream.h"

#include "core/rx/operators/Select.h"

namespace Rx = Velmo::Common::Rx;

void DailyBonusConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig |
                  Rx::Select([](const RemoteConfig& config) { return config.dailyBonusConfig; }));
}
