// "Share": each click puts the share text, which carries the game's share link, on the
// clipboard, says it is copied, and opens a new mail with it. The desktop has no share sheet; the text is the
// same the share sheet would get (no subject, no separate link).
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/di/Id.h"
#include "core/services/IClipboard.h"
#include "core/services/IOpenAddress.h"
#include "core/streams/BaseController.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "ui/ingamenotification/IInGameNotificationStream.h"

namespace Velmo::Common::Contact {

class UserWantsToShareController final : public Rx::BaseController {
public:
    static constexpr const char* ShareTextTerm = "Settings/ShareText";

    void Init(DI::Id<"ButtonShare", Engine::Button&> button, ApplicationConfig& applicationConfig,
              Engine::Localization& localization, Platform::IOpenAddress& openAddress,
              Platform::IClipboard& clipboard, InGameNotification::IInGameNotificationStream& notifications);
    void Initialize() override;

private:
    void Share();

    Engine::Button* _button = nullptr;
    ApplicationConfig* _applicationConfig = nullptr;
    Engine::Localization* _localization = nullptr;
    Platform::IOpenAddress* _openAddress = nullptr;
    Platform::IClipboard* _clipboard = nullptr;
    InGameNotification::IInGameNotificationStream* _notifications = nullptr;
};

}  // namespace Velmo::Common::Contact
