// Whether the moves of each level are sent for study, and how they are cut into parameters.
#pragma once

#include "game/config/ConfigReader.h"

#include <cstdint>
#include <optional>
#include <string>

struct MLConfig {
    bool active = false;
    // Move parameters after which the rest of a level's moves is dropped.
    std::int32_t maxParams = 0;
    // Half the number of moves packed into one parameter.
    std::int32_t maxParamsLength = 0;

    static std::optional<MLConfig> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const MLConfig&) const = default;
};
