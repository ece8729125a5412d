/*
 * Maps both nested records to and from JSON. Errors gather the path on the way out, as in
 * "interstitialConfig: frequency: expected a 32-bit integer".
 */
#include "game/config/AdParametersConfig.h"

std::optional<AdParametersConfig> AdParametersConfig::FromJson(const ConfigJson& json, std::string& error) {
    AdParametersConfig config;
    ConfigReader reader(json, error);
    reader.Read("interstitialConfig", config.interstitialConfig);
    reader.Read("rewardedConfig", config.rewardedConfig);
    return reader.Finish(config);
}

ConfigJson AdParametersConfig::ToJson() const {
    return {{"interstitialConfig", interstitialConfig.ToJson()}, {"rewardedConfig", rewardedConfig.ToJson()}};
}
