/*
 * Selects the reminders of a language and maps the six lists to and from JSON.
 */
#include "game/config/LocalNotificationConfig.h"

// The reference points into this config and must not outlive it.
const std::vector<Notifications::LocalNotificationSchedule>&
LocalNotificationConfig::GetLocalNotificationSchedule(std::string_view language) const {
    // Codes match exactly, so "de-DE" or "FR" gets the English list.
    if (language == "de") return de.schedule;
    if (language == "fr") return fr.schedule;
    if (language == "es") return sp.schedule;
    if (language == "it") return it.schedule;
    if (language == "pt") return pt.schedule;
    return en.schedule;
}

std::optional<LocalNotificationConfig> LocalNotificationConfig::FromJson(const ConfigJson& json,
                                                                         std::string& error) {
    LocalNotificationConfig config;
    ConfigReader reader(json, error);
    reader.Read("en", config.en);
    reader.Read("fr", config.fr);
    reader.Read("de", config.de);
    // The JSON key is "sp", unlike the lookup code "es"; a member named "es" is ignored. A
    // language absent from the JSON keeps its initial schedule, and the lookup returns that rather
    // than English.
    reader.Read("sp", config.sp);
    reader.Read("it", config.it);
    reader.Read("pt", config.pt);
    return reader.Finish(config);
}

ConfigJson LocalNotificationConfig::ToJson() const {
    return {{"en", en.ToJson()}, {"fr", fr.ToJson()}, {"de", de.ToJson()},
            {"sp", sp.ToJson()}, {"it", it.ToJson()}, {"pt", pt.ToJson()}};
}
