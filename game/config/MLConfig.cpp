/*
 * Converts the move-sending settings to and from a JSON object; both directions must use the same
 * keys for a written record to read back.
 */
#include "game/config/MLConfig.h"

std::optional<MLConfig> MLConfig::FromJson(const ConfigJson& json, std::string& error) {
    MLConfig config;
    ConfigReader reader(json, error);
    reader.Read("active", config.active);
    reader.Read("maxParams", config.maxParams);
    reader.Read("maxParamsLength", config.maxParamsLength);
    return reader.Finish(config);
}

ConfigJson MLConfig::ToJson() const {
    return {{"active", active}, {"maxParams", maxParams}, {"maxParamsLength", maxParamsLength}};
}
