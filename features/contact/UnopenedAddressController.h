// Tells the player, in the notification banner, when nothing on the system could open an
// address: no mail program for a mail, no browser for a web page.
#pragma once

#include "core/services/IOpenAddress.h"
#include "core/streams/BaseController.h"
#include "engine/i18n/Localization.h"
#include "ui/ingamenotification/IInGameNotificationStream.h"

#include <string_view>

namespace Velmo::Common::Contact {

class UnopenedAddressController final : public Rx::BaseController {
public:
    static constexpr std::string_view NoMailProgramTerm = "Common/NoMailProgram";
    static constexpr std::string_view NoBrowserTerm = "Common/NoBrowser";

    void Init(Platform::IOpenAddress& openAddress, Engine::Localization& localization,
              InGameNotification::IInGameNotificationStream& notifications);
    void Initialize() override;

private:
    Platform::IOpenAddress* _openAddress = nullptr;
    Engine::Localization* _localization = nullptr;
    InGameNotification::IInGameNotificationStream* _notifications = nullptr;
};

}  // namespace Velmo::Common::Contact
