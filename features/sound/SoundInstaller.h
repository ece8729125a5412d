// The game scene's sound bindings: click sounds of the buttons, the views' sounds and the sound
// preference the manager follows. Until a stored preference is composed, sound is on.
#pragma once

#include "core/di/IInstaller.h"
#include "features/sound/ButtonSoundsData.h"

class SoundInstaller final : public Velmo::Common::DI::IInstaller {
public:
    ButtonSoundsData buttons;
    // Off when the player's stored sound preference is bound elsewhere.
    bool bindSoundOn = true;

    void InstallBindings(Velmo::Common::DI::Container& container) override;
};
