/*
 * Reads and writes a list of reminders as an object with the single key "schedule", leaving each
 * item's own form to LocalNotificationSchedule.
 */
#include "game/config/LocalNotificationScheduleArray.h"

namespace Notifications {

std::optional<LocalNotificationScheduleArray> LocalNotificationScheduleArray::FromJson(const ConfigJson& json,
                                                                                       std::string& error) {
    LocalNotificationScheduleArray array;
    ConfigReader reader(json, error);
    reader.Read("schedule", array.schedule);
    return reader.Finish(array);
}

ConfigJson LocalNotificationScheduleArray::ToJson() const {
    // Starts as an explicit array so that an empty list is written as [] and not as null.
    auto items = ConfigJson::array();
    for (const auto& item : schedule) items.push_back(item.ToJson());
    return {{"schedule", items}};
}

}  // namespace Notifications
