// What a rewarded video pays and how many paid videos one cooldown period allows.
#pragma once

#include "game/config/ConfigReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct RewardedConfig {
    // Settings-store keys of the current cooldown period.
    static constexpr std::string_view CoolDownStartKey = "ar_cdsk";
    static constexpr std::string_view CoolDownValueKey = "ar_cdvk";

    std::int32_t coolDownInMinutes = 0;
    std::int32_t bonus = 0;
    std::int32_t countPerPeriod = 0;

    static std::optional<RewardedConfig> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const RewardedConfig&) const = default;
};
