// When the daily puzzle is offered, how long it waits after a completion and what it pays.
#pragma once

#include "game/config/ConfigReader.h"

#include <cstdint>
#include <optional>
#include <string>

struct DailyPuzzleConfig {
    std::int32_t timingInMinutes = 0;
    std::int32_t minLevel = 0;
    std::int32_t reward = 0;

    static std::optional<DailyPuzzleConfig> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const DailyPuzzleConfig&) const = default;
};
