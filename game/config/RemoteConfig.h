// Every tunable rule of the game in one record: the built-in default configuration, then the values
// fetched from the remote configuration service, each sub-record read from its own key.
#pragma once

#include "game/config/AdParametersConfig.h"
#include "game/config/ConfigReader.h"
#include "game/config/CreditsRewardConfig.h"
#include "game/config/DailyBonusConfig.h"
#include "game/config/DailyPuzzleConfig.h"
#include "game/config/HintConfig.h"
#include "game/config/IRemoteConfig.h"
#include "game/config/LocalNotificationConfig.h"
#include "game/config/MLConfig.h"
#include "game/config/NewScenaryConfig.h"
#include "game/config/RatingConfig.h"
#include "game/config/TelemetryBridge.h"

#include <string>
#include <string_view>

class RemoteConfig : public IRemoteConfig {
public:
    // The service key of the experiment name, read as plain text.
    static constexpr std::string_view UserExperimentKey = "UserExperiment";

    AdParametersConfig adParametersConfig;
    DailyBonusConfig dailyBonusConfig;
    Velmo::Common::User::HintConfig hintConfig;
    CreditsRewardConfig creditsRewardConfig;
    NewScenaryConfig newScenaryConfig;
    LocalNotificationConfig localNotificationConfig;
    MLConfig mlConfig;
    DailyPuzzleConfig dailyPuzzleConfig;
    RatingConfig ratingConfig;

    RemoteConfig() = default;
    // Each field from the JSON text under its key in the service; a missing or unreadable text is
    // logged and that field alone takes `defaultConfig`'s value.
    RemoteConfig(const Telemetry::RemoteConfig::TelemetryBridge& service, const RemoteConfig& defaultConfig);

    // The default configuration text: one object holding each field as a nested object. A member
    // that is absent or unreadable leaves its field empty (unreadable ones are logged). The
    // experiment has no default: it comes from the service only, and is not written either.
    static RemoteConfig FromJson(std::string_view text);
    ConfigJson ToJson() const;

    // Hands the service the JSON text of every field, so its getters fall back to this record.
    void SetDefaultValues(Telemetry::RemoteConfig::TelemetryBridge& service) const;

    const std::string& UserExperiment() const override { return _userExperiment; }

    bool operator==(const RemoteConfig&) const = default;

private:
    std::string _userExperiment;
};
