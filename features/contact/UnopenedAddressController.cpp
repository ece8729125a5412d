/*
 * Init stores the services; Initialize subscribes to the unopened addresses and answers with a
 * translated message.
 */
#include "features/contact/UnopenedAddressController.h"

#include <optional>
#include <string>

namespace Velmo::Common::Contact {

void UnopenedAddressController::Init(Platform::IOpenAddress& openAddress, Engine::Localization& localization,
                                     InGameNotification::IInGameNotificationStream& notifications) {
    _openAddress = &openAddress;
    _localization = &localization;
    _notifications = &notifications;
}

void UnopenedAddressController::Initialize() {
    _disposable.Add(_openAddress->Unopened().Subscribe([this](const std::string& address) {
        // Searching back from position 0 can match at the very start alone, so this is a prefix
        // test: "mailto:" further inside a web address does not count.
        const bool mail = address.rfind("mailto:", 0) == 0;
        _notifications->ShowNotification(
            _localization->GetTranslation(mail ? NoMailProgramTerm : NoBrowserTerm), std::nullopt, false);
    }));
}

}  // namespace Velmo::Common::Contact
