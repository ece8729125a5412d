// How often a completed level pays a credits reward, and how much.
#pragma once

#include "game/config/ConfigReader.h"

#include <cstdint>
#include <optional>
#include <string>

struct CreditsRewardConfig {
    // A reward is due when the progression after a completion is a multiple of it; below 1: never.
    std::int32_t step = 0;
    std::int32_t amount = 0;

    static std::optional<CreditsRewardConfig> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const CreditsRewardConfig&) const = default;
};
