/*
 * Converts one reminder between its fields and a JSON object, and unpacks a whole list of
 * reminders from text. Reading and writing name the same four keys, so a key changed on one side
 * must change on the other.
 */
#include "game/config/LocalNotificationSchedule.h"

#include "engine/log/Log.h"
#include "game/config/LocalNotificationScheduleArray.h"

namespace Notifications {

std::optional<LocalNotificationSchedule> LocalNotificationSchedule::FromJson(const ConfigJson& json,
                                                                             std::string& error) {
    LocalNotificationSchedule schedule;
    ConfigReader reader(json, error);
    reader.Read("timing", schedule.timing);
    reader.Read("ttl", schedule.ttl);
    reader.Read("text", schedule.text);
    reader.Read("id", schedule.id);
    return reader.Finish(schedule);
}

ConfigJson LocalNotificationSchedule::ToJson() const {
    return {{"timing", timing}, {"ttl", ttl}, {"text", text}, {"id", id}};
}

std::vector<LocalNotificationSchedule> LocalNotificationSchedule::CreateFromJson(std::string_view json) {
    std::string error;
    auto array = ParseConfigText<LocalNotificationScheduleArray>(json, error);
    if (!array) {
        Velmo::Engine::Log::Warning("Local notification schedule unreadable: {}", error);
        return {};
    }
    // The wrapper is a local about to be discarded, so its vector is moved out instead of copying
    // each reminder.
    return std::move(array->schedule);
}

}  // namespace Notifications
