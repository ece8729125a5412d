// The game scene's sound bindings: click sounds of the buttons, the views' sounds, and the manager
// following the player's stored sound preference (`IUserUseSoundStream`, bound with the preferences).
#pragma once

#include "core/di/IInstaller.h"
#include "features/sound/ButtonSoundsData.h"

class SoundInstaller final : public Velmo::Common::DI::IInstaller {
public:
    ButtonSoundsData buttons;

    void InstallBindings(Velmo::Common::DI::Container& container) override;
};
