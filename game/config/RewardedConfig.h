// What a rewarded video pays and how many paid videos one cooldown period allows. The period is
// kept in the settings store: it starts with the first paid video after the previous one ended.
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

    // Whether a video may be offered now: no period running, the period over (or its start
    // unreadable, or the clock moved back before it, which ends it), or fewer than
    // countPerPeriod paid videos in it.
    bool IsCooldownOver() const;
    // Counts one paid video in the current period, starting a period when none runs.
    static void AddCooldownSeen();

    static std::optional<RewardedConfig> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const RewardedConfig&) const = default;
};
