/*
 * Maps the interval and the list of amounts. One bad item rejects the record: [10, "x"] reports
 * "amounts: [1]: expected a 32-bit integer".
 */
#include "game/config/DailyBonusConfig.h"

std::optional<DailyBonusConfig> DailyBonusConfig::FromJson(const ConfigJson& json, std::string& error) {
    DailyBonusConfig config;
    ConfigReader reader(json, error);
    reader.Read("timingInMinutes", config.timingInMinutes);
    reader.Read("amounts", config.amounts);
    return reader.Finish(config);
}

ConfigJson DailyBonusConfig::ToJson() const {
    return {{"timingInMinutes", timingInMinutes}, {"amounts", amounts}};
}
