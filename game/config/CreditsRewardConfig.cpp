/*
 * Maps both integers under their field names; an empty object is valid and leaves both at 0.
 */
#include "game/config/CreditsRewardConfig.h"

std::optional<CreditsRewardConfig> CreditsRewardConfig::FromJson(const ConfigJson& json, std::string& error) {
    CreditsRewardConfig config;
    ConfigReader reader(json, error);
    reader.Read("step", config.step);
    reader.Read("amount", config.amount);
    return reader.Finish(config);
}

ConfigJson CreditsRewardConfig::ToJson() const {
    return {{"step", step}, {"amount", amount}};
}
