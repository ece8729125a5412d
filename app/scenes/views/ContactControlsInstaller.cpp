/*
 * Binds the buttons of the settings screen and the rating popup in the container, each under a
 * string identifier that must match the one its controller asks for.
 */
#include "app/scenes/views/ContactControlsInstaller.h"

#include "core/di/Container.h"

#include <vector>

namespace {

// Bound as plain buttons, the type the controllers ask for.
void BindButton(Velmo::Common::DI::Container& container, Velmo::Engine::Button& button, const char* id) {
    container.BindInstance(button).WithId(id);
}

}  // namespace

void ContactControlsInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    BindButton(container, *_settings.contactButton, "ButtonContact");
    BindButton(container, *_settings.shareButton, "ButtonShare");
    BindButton(container, *_settings.otherAppsButton, "ButtonOtherApps");
    // Two buttons share this identifier, so they are bound as one list.
    container
        .BindInstance(std::vector<Velmo::Engine::Button*>{_settings.rateButton, _popups.rating.rateButton})
        .WithId("ButtonRateMe");
}
