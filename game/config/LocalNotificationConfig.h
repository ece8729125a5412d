// The configured reminders of each language.
#pragma once

#include "game/config/ConfigReader.h"
#include "game/config/LocalNotificationScheduleArray.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LocalNotificationConfig {
    Notifications::LocalNotificationScheduleArray en;
    Notifications::LocalNotificationScheduleArray fr;
    Notifications::LocalNotificationScheduleArray de;
    Notifications::LocalNotificationScheduleArray sp;
    Notifications::LocalNotificationScheduleArray it;
    Notifications::LocalNotificationScheduleArray pt;

    // The reminders of a language code ("es" is Spanish, kept under `sp`); English for any other code.
    const std::vector<Notifications::LocalNotificationSchedule>& GetLocalNotificationSchedule(
        std::string_view language) const;

    static std::optional<LocalNotificationConfig> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const LocalNotificationConfig&) const = default;
};
