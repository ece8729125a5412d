// The reminders configured for one language.
#pragma once

#include "game/config/ConfigReader.h"
#include "game/config/LocalNotificationSchedule.h"

#include <optional>
#include <string>
#include <vector>

namespace Notifications {

// Gives the list a JSON form of its own, so LocalNotificationSchedule::CreateFromJson can parse a
// whole text into it and then take the vector out.
class LocalNotificationScheduleArray {
public:
    std::vector<LocalNotificationSchedule> schedule;

    static std::optional<LocalNotificationScheduleArray> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const LocalNotificationScheduleArray&) const = default;
};

}  // namespace Notifications
