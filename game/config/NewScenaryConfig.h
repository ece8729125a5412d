// How often a completed level unlocks a new scenery.
#pragma once

#include "game/config/ConfigReader.h"

#include <cstdint>
#include <optional>
#include <string>

struct NewScenaryConfig {
    // Due when the progression after a completion is a multiple of it; below 1: never.
    std::int32_t newScenaryStep = 0;

    static std::optional<NewScenaryConfig> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const NewScenaryConfig&) const = default;
};
