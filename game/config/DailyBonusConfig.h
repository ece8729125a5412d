// The daily bonus interval and its cycle of amounts.
#pragma once

#include "game/config/ConfigReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct DailyBonusConfig {
    std::int32_t timingInMinutes = 0;
    std::vector<std::int32_t> amounts;

    static std::optional<DailyBonusConfig> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const DailyBonusConfig&) const = default;
};
