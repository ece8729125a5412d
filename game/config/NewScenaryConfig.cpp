/*
 * Converts the scenery step to and from a JSON object with one member, using the same key both
 * ways.
 */
#include "game/config/NewScenaryConfig.h"

std::optional<NewScenaryConfig> NewScenaryConfig::FromJson(const ConfigJson& json, std::string& error) {
    NewScenaryConfig config;
    ConfigReader reader(json, error);
    reader.Read("newScenaryStep", config.newScenaryStep);
    return reader.Finish(config);
}

ConfigJson NewScenaryConfig::ToJson() const {
    return {{"newScenaryStep", newScenaryStep}};
}
