// Keeps the device's reminders in step with the game: on every change of the configuration, the
// language or the daily bonus, and on every return to the foreground, the whole set is cancelled
// and registered again, so that the delays count from the player's latest visit.
#pragma once

#include "core/streams/BaseController.h"

struct IDailyBonusTimeLeft;
struct ILocalNotificationConfigStream;

namespace Velmo::Common::User {
struct IUserLanguageSelectedStream;
}
namespace Velmo::Engine {
class Localization;
}

namespace Notifications {

class NotificationService;

class LocalNotificationController final : public Velmo::Common::Rx::BaseController {
public:
    // Without a daily-bonus stream, only the configured reminders are registered.
    void Init(IDailyBonusTimeLeft* dailyBonusTimeLeft, ILocalNotificationConfigStream& config,
              Velmo::Common::User::IUserLanguageSelectedStream& language, NotificationService& service,
              Velmo::Engine::Localization& localization);
    void Initialize() override;

private:
    IDailyBonusTimeLeft* _dailyBonusTimeLeft = nullptr;
    ILocalNotificationConfigStream* _config = nullptr;
    Velmo::Common::User::IUserLanguageSelectedStream* _language = nullptr;
    NotificationService* _service = nullptr;
    Velmo::Engine::Localization* _localization = nullptr;
};

}  // namespace Notifications
