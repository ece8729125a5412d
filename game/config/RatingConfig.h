// When the rating prompt may be offered, and how many times.
#pragma once

#include "game/config/ConfigReader.h"

#include <cstdint>
#include <optional>
#include <string>

struct RatingConfig {
    std::int32_t minLevelIndex = 0;
    // Level indices between two prompts; 0 or less: never a second time.
    std::int32_t rate = 0;
    std::int32_t maxShowing = 0;

    static std::optional<RatingConfig> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const RatingConfig&) const = default;
};
