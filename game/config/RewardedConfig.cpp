#include "game/config/RewardedConfig.h"

std::optional<RewardedConfig> RewardedConfig::FromJson(const ConfigJson& json, std::string& error) {
    RewardedConfig config;
    ConfigReader reader(json, error);
    reader.Read("coolDownInMinutes", config.coolDownInMinutes);
    reader.Read("bonus", config.bonus);
    reader.Read("countPerPeriod", config.countPerPeriod);
    return reader.Finish(config);
}

ConfigJson RewardedConfig::ToJson() const {
    return {{"coolDownInMinutes", coolDownInMinutes}, {"bonus", bonus}, {"countPerPeriod", countPerPeriod}};
}
