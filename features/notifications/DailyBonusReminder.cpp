/*
 * Builds the reminder from the waiting time left, with a text that varies by frame.
 */
#include "features/notifications/DailyBonusReminder.h"

#include "core/storage/Base64.h"
#include "engine/i18n/Localization.h"

#include <chrono>

namespace Notifications {

std::optional<LocalNotificationSchedule> DailyBonusReminder::From(
    const DailyBonusState& state, const Velmo::Engine::Localization& localization, std::int64_t frameCount) {
    if (state.timeleft.count() == 0) return std::nullopt;
    // Fractional hours are kept: 90 minutes give 1.5.
    const auto hours = std::chrono::duration<double, std::ratio<3600>>(state.timeleft).count();
    // The remainder plus one lies between 1 and 4: frame 10 gives `DailyBonus/Notif3`.
    const auto term = Velmo::Engine::Localization::FormatText("DailyBonus/Notif{0}", frameCount % 4 + 1);
    LocalNotificationSchedule reminder;
    reminder.id = Id;
    reminder.timing = static_cast<float>(hours);
    // The lifetime includes the wait itself: 1.5 hours give 97.5.
    reminder.ttl = static_cast<float>(hours + ExtraTtlHours);
    reminder.text = Velmo::Common::Base64::EncodeTo64(localization.Format(term, ProductName));
    return reminder;
}

}  // namespace Notifications
