// Every tunable rule of the game in one record: the built-in default configuration, then the values
// fetched from the remote configuration service, each sub-record read from its own key.
#pragma once

#include "config/AdParametersConfig.h"
#include "config/ConfigReader.h"
#include "config/CreditsRewardConfig.h"
#include "config/DailyBonusConfig.h"
#include "config/DailyPuzzleConfig.h"
#include "config/HintConfig.h"
#include "config/IRemoteConfig.h"
#include "config/LocalNotificationConfig.h"
#include "config/MLConfig.h"
#include "config/NewScenaryConfig.h"
#include "config/RatingConfig.h"
#include "config/TelemetryBridge.h"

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
