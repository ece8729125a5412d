/*
 * Maps three integers under their field names. They are checked for type and 32-bit range only, so
 * negative values reach the users of the record.
 */
#include "game/config/DailyPuzzleConfig.h"

std::optional<DailyPuzzleConfig> DailyPuzzleConfig::FromJson(const ConfigJson& json, std::string& error) {
    DailyPuzzleConfig config;
    ConfigReader reader(json, error);
    reader.Read("timingInMinutes", config.timingInMinutes);
    reader.Read("minLevel", config.minLevel);
    reader.Read("reward", config.reward);
    return reader.Finish(config);
}

ConfigJson DailyPuzzleConfig::ToJson() const {
    return {{"timingInMinutes", timingInMinutes}, {"minLevel", minLevel}, {"reward", reward}};
}
