/*
 * Opens the address of the other games on each click of one button. Init keeps pointers and
 * Initialize then subscribes through them, so Init must come first.
 */
#include "features/contact/UserWantsToSeeOurGamesController.h"

#include "features/contact/ContactAddresses.h"
#include "ui/widgets/ButtonClickStream.h"

namespace Velmo::Common::Contact {

void UserWantsToSeeOurGamesController::Init(DI::Id<"ButtonOtherApps", Engine::Button&> button,
                                            ApplicationConfig& applicationConfig,
                                            Platform::IOpenAddress& openAddress) {
    _button = &button.value;
    _applicationConfig = &applicationConfig;
    _openAddress = &openAddress;
}

void UserWantsToSeeOurGamesController::Initialize() {
    _disposable.Add(ViewManager::ClickStreamOf(*_button).Subscribe([this](Rx::Unit) {
        // The address is asked for on each click; without one, the click does nothing.
        if (const auto address = ContactAddresses::OtherGames(*_applicationConfig))
            _openAddress->Open(*address);
    }));
}

}  // namespace Velmo::Common::Contact
