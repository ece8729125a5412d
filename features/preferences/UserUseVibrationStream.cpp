#include "features/preferences/UserUseVibrationStream.h"

#include "core/rx/operators/Select.h"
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
    const bool defaultOn = applicationConfig.DefaultVibrationOn();
    SetObservable(
        PlayerPrefsStream::GetInstance().GetBoolStreamForKey(PersistedKeys::ToggleVibration, false) |
        Rx::Select([defaultOn](bool inverted) { return defaultOn != inverted; }));
}
