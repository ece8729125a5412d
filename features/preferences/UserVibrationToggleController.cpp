/*
 * Translates between the switch, which shows the effective setting, and the key, which stores only
 * whether that differs from the configured default. An unwritten key therefore follows the
 * default.
 */
#include "features/preferences/UserVibrationToggleController.h"

#include "core/storage/PlayerPrefsStream.h"
#include "game/storage/PersistedKeys.h"

using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;

void UserVibrationToggleController::Init(Velmo::Common::DI::Id<"ToggleVibration", ImprovedToggle&> toggle,
                                         Velmo::Common::ApplicationConfig& applicationConfig) {
    _toggle = &toggle.value;
    _applicationConfig = &applicationConfig;
}

void UserVibrationToggleController::Initialize() {
    const bool defaultOn = _applicationConfig->DefaultVibrationOn();
    _disposable.Add(_toggle->AsObservable().Subscribe([defaultOn](bool active) {
        // With a default of on, switching off stores true and switching back on stores false; with
        // a default of off, on stores true.
        PlayerPrefsStream::GetInstance().SetBoolValue(PersistedKeys::ToggleVibration, defaultOn != active);
    }));
    const bool inverted =
        PlayerPrefsStream::GetInstance().GetIntValue(PersistedKeys::ToggleVibration, 0) == 1;
    // Reverses the write above: default on and inverted gives off.
    _toggle->SetSelected(defaultOn != inverted);
}
