/*
 * Converts the rating prompt limits to and from a JSON object; a key changed in the reader must
 * change in the writer too.
 */
#include "game/config/RatingConfig.h"

std::optional<RatingConfig> RatingConfig::FromJson(const ConfigJson& json, std::string& error) {
    RatingConfig config;
    ConfigReader reader(json, error);
    reader.Read("minLevelIndex", config.minLevelIndex);
    reader.Read("rate", config.rate);
    reader.Read("maxShowing", config.maxShowing);
    return reader.Finish(config);
}

ConfigJson RatingConfig::ToJson() const {
    return {{"minLevelIndex", minLevelIndex}, {"rate", rate}, {"maxShowing", maxShowing}};
}
