// Registers the settings screen's controls under the identifiers the preference and consent
// features ask for: the six language buttons and the sound, vibration and consent switches.
#pragma once

#include "app/scenes/views/SettingsView.h"
#include "core/di/IInstaller.h"

class SettingsControlsInstaller final : public Velmo::Common::DI::IInstaller {
public:
    // `view` must outlive the installation.
    explicit SettingsControlsInstaller(const SettingsView& view) : _view(view) {}

    void InstallBindings(Velmo::Common::DI::Container& container) override;

private:
    const SettingsView& _view;
};
