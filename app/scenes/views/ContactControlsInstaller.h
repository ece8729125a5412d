// Registers the outward actions' buttons under the identifiers their controllers ask for:
// "ButtonContact", "ButtonShare" and "ButtonOtherApps" of the settings screen, and "ButtonRateMe",
// the settings screen's rate button with the rating popup's.
#pragma once

#include "app/scenes/views/PopupsView.h"
#include "app/scenes/views/SettingsView.h"
#include "core/di/IInstaller.h"

class ContactControlsInstaller final : public Velmo::Common::DI::IInstaller {
public:
    // The views must outlive the installation.
    ContactControlsInstaller(const SettingsView& settings, const PopupsView& popups)
        : _settings(settings), _popups(popups) {}

    void InstallBindings(Velmo::Common::DI::Container& container) override;

private:
    const SettingsView& _settings;
    const PopupsView& _popups;
};
