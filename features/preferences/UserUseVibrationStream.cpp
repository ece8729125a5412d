#include "features/preferences/UserUseVibrationStream.h"

#include "core/rx/operators/Select.h"
#include "core/rx/sources/Create.h"
#include "core/rx/sources/Values.h"
#include "core/storage/PlayerPrefsStream.h"
#include "game/storage/PersistedKeys.h"

namespace Rx = Velmo::Common::Rx;

using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;

void UserUseVibrationStream::Init(Velmo::Common::ApplicationConfig& applicationConfig, IHaptics& haptics) {
    if (!haptics.IsSupported()) {
        SetObservable(Rx::Return(false));
        return;
    }
    // The key is read per subscriber: a stream requested once would start every later
    // subscriber with the setting of start-up, however often the player moved the switch since.
    const bool defaultOn = applicationConfig.DefaultVibrationOn();
    SetObservable(Rx::Defer([defaultOn] {
        return PlayerPrefsStream::GetInstance().GetBoolStreamForKey(PersistedKeys::ToggleVibration, false) |
               Rx::Select([defaultOn](bool inverted) { return defaultOn != inverted; });
    }));
}
