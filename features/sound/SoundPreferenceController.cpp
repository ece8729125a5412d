/*
 * Applies each value of the preference stream in two places: the global volume, which also affects
 * sounds already playing, and the manager's availability, which is skipped while there is no
 * manager.
 */
#include "features/sound/SoundPreferenceController.h"

#include "engine/audio/AudioDevice.h"
#include "features/sound/SoundManager.h"
#include "game/feedback/IUserUseSoundStream.h"

void SoundPreferenceController::Init(IUserUseSoundStream& userUseSound) {
    _userUseSound = &userUseSound;
}

void SoundPreferenceController::Initialize() {
    _disposable.Add(_userUseSound->Subscribe([](bool on) {
        Velmo::Engine::AudioSystem::SetGlobalVolume(on ? 1.0F : 0.0F);
        if (auto* manager = SoundManager::Instance()) manager->SetAvailable(on);
    }));
}
