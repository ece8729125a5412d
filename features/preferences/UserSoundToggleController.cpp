/*
 * Links the switch to the stored key and the global volume; the key holds the inverse of the
 * switch, so on is stored as false.
 */
#include "features/preferences/UserSoundToggleController.h"

#include "core/storage/PlayerPrefsStream.h"
#include "engine/audio/AudioDevice.h"
#include "game/storage/PersistedKeys.h"

using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;

void UserSoundToggleController::Init(Velmo::Common::DI::Id<"ToggleSound", ImprovedToggle&> toggle) {
    _toggle = &toggle.value;
}

void UserSoundToggleController::Initialize() {
    _disposable.Add(_toggle->AsObservable().Subscribe([](bool active) {
        PlayerPrefsStream::GetInstance().SetBoolValue(PersistedKeys::ToggleSound, !active);
        Apply(active);
    }));
    // A key never written reads as 0, which leaves sound on.
    const bool soundOn = PlayerPrefsStream::GetInstance().GetIntValue(PersistedKeys::ToggleSound, 0) != 1;
    _toggle->SetSelected(soundOn);
    // Sets the volume directly, whether or not SetSelected reaches the subscription above.
    Apply(soundOn);
}

void UserSoundToggleController::Apply(bool soundOn) {
    Velmo::Engine::AudioSystem::SetGlobalVolume(soundOn ? 1.0F : 0.0F);
}
