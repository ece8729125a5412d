// The remote rules of interstitials and rewarded videos.
#pragma once

#include "game/config/ConfigReader.h"
#include "game/config/InterstitialConfig.h"
#include "game/config/RewardedConfig.h"

#include <optional>
#include <string>

struct AdParametersConfig {
    InterstitialConfig interstitialConfig;
    RewardedConfig rewardedConfig;

    // Gives nullopt and fills error when either member is unreadable; an absent member keeps its
    // default rules.
    static std::optional<AdParametersConfig> FromJson(const ConfigJson& json, std::string& error);
    // Writes both keys even when they hold defaults.
    ConfigJson ToJson() const;
    bool operator==(const AdParametersConfig&) const = default;
};
