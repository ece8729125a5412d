// The reminder that the daily bonus is back, due when its waiting time ends; none while the
// bonus is available now.
#pragma once

#include "game/config/LocalNotificationSchedule.h"
#include "game/daily/DailyBonusState.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Velmo::Engine {
class Localization;
}

namespace Notifications {

struct DailyBonusReminder {
    static constexpr int Id = 100;
    // Past the bonus's due time, how long the device keeps the reminder.
    static constexpr float ExtraTtlHours = 96;
    static constexpr std::string_view ProductName = "velmo";

    // One of the four localised texts, picked by `frameCount`, in Base64.
    static std::optional<LocalNotificationSchedule> From(const DailyBonusState& state,
                                                         const Velmo::Engine::Localization& localization,
                                                         std::int64_t frameCount);
};

}  // namespace Notifications
