// Hands the reminders to the device's notification service and keeps, under
// "LocalNotificationSent", the identifiers registered since the last cancellation, so that the
// next run can cancel them before registering anew.
#pragma once

#include "core/rx/observable/Observable.h"
#include "core/rx/subjects/Subject.h"
#include "game/config/LocalNotificationSchedule.h"
#include "game/storage/PersistedKeys.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Velmo::Platform {
class ILocalNotificationPlugin;
}

namespace Notifications {

class NotificationService {
public:
    static constexpr std::string_view PlayerPrefsSaveKey =
        Velmo::Common::PersistedKeys::LocalNotificationSent;

    // Whether the player lets the game notify: true at once, then the switch's values without
    // consecutive repeats. Nothing pushes into the switch on this platform.
    Velmo::Common::Rx::Observable<bool> NotificationEnabledStream() const;

    void Init(Velmo::Platform::ILocalNotificationPlugin& plugin);

    // Cancels every stored reminder, registers `schedules` in order and then `daily`, and commits.
    // A failed cancellation throws before anything is registered.
    void RegisterLocalNotification(const std::vector<LocalNotificationSchedule>& schedules,
                                   const std::optional<LocalNotificationSchedule>& daily);
    // Registers one reminder and appends its identifier to the stored list (not committed); a
    // refusal is logged and leaves the identifier out.
    void RegisterLocalNotification(const LocalNotificationSchedule& schedule);
    // Cancels every stored identifier, then deletes the list; a refused cancellation throws and
    // keeps the list for the next time.
    void ClearLocalNotifications();

private:
    Velmo::Platform::ILocalNotificationPlugin* _plugin = nullptr;
    Velmo::Common::Rx::Subject<bool> _enabled;
};

}  // namespace Notifications
