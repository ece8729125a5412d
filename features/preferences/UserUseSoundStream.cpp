/*
 * Builds a separate chain for each subscriber: the key's stream, inverted, then traced. The
 * default of false means "not switched off", so an unwritten key gives sound on.
 */
#include "features/preferences/UserUseSoundStream.h"

#include "core/rx/operators/Select.h"
#include "core/rx/operators/Trace.h"
#include "core/storage/PlayerPrefsStream.h"
#include "game/storage/PersistedKeys.h"

namespace Rx = Velmo::Common::Rx;

using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;

Rx::Disposable UserUseSoundStream::Subscribe(Rx::Observer<bool> observer) {
    return (PlayerPrefsStream::GetInstance().GetBoolStreamForKey(PersistedKeys::ToggleSound, false) |
            Rx::Select([](bool switchedOff) { return !switchedOff; }) | Rx::Trace("Use sound"))
        .Subscribe(std::move(observer));
}
