// The pacing rules of interstitial ads.
#pragma once

#include "game/config/ConfigReader.h"

#include <cstdint>
#include <optional>
#include <string>

struct InterstitialConfig {
    // Written as its integer; any value other than 0 combines with Or.
    enum class BooleanOp : std::int32_t { And = 0, Or = 1 };

    std::int32_t minProgression = 0;
    std::int32_t capingInSeconds = 0;
    std::int32_t frequency = 0;
    BooleanOp conditionOperator = BooleanOp::And;
    // Every rewardedFrequency-th ad slot goes to a rewarded video; 0 disables replacement.
    std::int32_t rewardedFrequency = 0;

    static std::optional<InterstitialConfig> FromJson(const ConfigJson& json, std::string& error);
    ConfigJson ToJson() const;
    bool operator==(const InterstitialConfig&) const = default;
};
