// One configured reminder handed to the device's notification system.
#pragma once

#include "game/config/ConfigReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Notifications {

class LocalNotificationSchedule {
public:
    // Hours from registration until the reminder shows.
    float timing = 0;
    // Lifetime handed to the plug-in, in hours.
    float ttl = 0;
    // Passed to the plug-in unchanged (the plug-in expects the Base64 form of the message).
    std::string text;
    std::int32_t id = 0;

    static std::optional<LocalNotificationSchedule> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const LocalNotificationSchedule&) const = default;

    // The `schedule` list of a schedule-array text; an unreadable text logs and gives no reminders.
    static std::vector<LocalNotificationSchedule> CreateFromJson(std::string_view json);
};

}  // namespace Notifications
