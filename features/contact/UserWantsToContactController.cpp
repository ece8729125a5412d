/*
 * Init describes how a click becomes an address, and Initialize then subscribes and opens the
 * result, so Init must run first. An address that ContactAddresses refused arrives as nullopt and
 * opens nothing.
 */
#include "features/contact/UserWantsToContactController.h"

#include "core/rx/operators/WithLatestFrom.h"
#include "features/contact/ContactAddresses.h"
#include "game/user/User.h"
#include "ui/widgets/ButtonClickStream.h"

namespace Velmo::Common::Contact {

void UserWantsToContactController::Init(DI::Id<"ButtonContact", Engine::Button&> button,
                                        ApplicationConfig& applicationConfig,
                                        User::IUserLoggedStream& userLoggedStream,
                                        Platform::IOpenAddress& openAddress) {
    _openAddress = &openAddress;
    // Each click takes the latest logged user, so a click before the first login emits nothing.
    // The configuration is captured by reference and read at click time, so it must outlive the
    // subscription.
    _addresses = ViewManager::ClickStreamOf(button.value) |
                 Rx::WithLatestFrom(userLoggedStream,
                                    [&applicationConfig](Rx::Unit, const std::shared_ptr<User::User>& user) {
                                        return ContactAddresses::Contact(applicationConfig, user->Guid());
                                    });
}

void UserWantsToContactController::Initialize() {
    _disposable.Add(_addresses.Subscribe([this](const std::optional<std::string>& address) {
        if (address) _openAddress->Open(*address);
    }));
}

}  // namespace Velmo::Common::Contact
