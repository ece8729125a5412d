/*
 * Init derives the hint stream from the remote configuration stream, mapping each record to one
 * field.
 */
#include "game/config/streams/HintConfigStream.h"

#include "core/rx/operators/Select.h"

namespace Rx = Velmo::Common::Rx;

void HintConfigStream::Init(IRemoteConfigStream& remoteConfig) {
    SetObservable(remoteConfig | Rx::Select([](const RemoteConfig& config) { return config.hintConfig; }));
}
