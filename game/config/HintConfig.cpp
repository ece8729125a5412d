/*
 * Maps the hint price; a cost of the wrong type yields nullopt, while an absent one reads as 0.
 */
#include "game/config/HintConfig.h"

namespace Velmo::Common::User {

std::optional<HintConfig> HintConfig::FromJson(const ConfigJson& json, std::string& error) {
    HintConfig config;
    ConfigReader reader(json, error);
    reader.Read("cost", config.cost);
    return reader.Finish(config);
}

ConfigJson HintConfig::ToJson() const {
    return {{"cost", cost}};
}

}  // namespace Velmo::Common::User
