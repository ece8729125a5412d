// Binds what connects the settings screen's preference controls to the store and the engine:
// the language buttons, the sound and vibration switches, and the vibrations played on request.
#pragma once

#include "core/di/IInstaller.h"

class PreferenceControllersInstaller final : public Velmo::Common::DI::IInstaller {
public:
    void InstallBindings(Velmo::Common::DI::Container& container) override;
};
