/*
 * Hands the settings screen's finished controls to the container as named instances, pairing each
 * language button with the id at the same index, so the id table and the view's button array must
 * keep the same order.
 */
#include "app/scenes/views/SettingsControlsInstaller.h"

#include "core/di/Container.h"
#include "features/preferences/api/LanguageButtons.h"

#include <string>

void SettingsControlsInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    for (std::size_t i = 0; i < LanguageButtons::Ids.size(); ++i) {
        Velmo::Engine::Button& button = *_view.languageButtons[i];
        container.BindInstance(button).WithId(std::string(LanguageButtons::Ids[i]));
    }
    container.BindInstance(*_view.sound.toggle).WithId("ToggleSound");
    container.BindInstance(*_view.vibration.toggle).WithId("ToggleVibration");
    container.BindInstance(*_view.consent.toggle).WithId("ToggleGDPR");
    container.BindInstance(*_view.usage.toggle).WithId("ToggleShareUsage");
}
