/*
 * Builds the rule record from the default text or from the service, and writes it back as JSON or
 * as service defaults. All four paths run through ForEachField, which pairs each key with a member
 * pointer, so they cover the same fields. The experiment name is outside that list and is read
 * separately.
 */
#include "game/config/RemoteConfig.h"

#include "engine/log/Log.h"

using Telemetry::RemoteConfig::TelemetryBridge;
using Velmo::Engine::Log;

namespace {

// The fields in the order of the service's keys; each key is also the field's member name.
template <class Visit>
void ForEachField(Visit&& visit) {
    // A field missing from this list is neither read, written nor handed over as a default, though
    // the defaulted operator== still compares it.
    visit("adParametersConfig", &RemoteConfig::adParametersConfig);
    visit("dailyBonusConfig", &RemoteConfig::dailyBonusConfig);
    visit("hintConfig", &RemoteConfig::hintConfig);
    visit("creditsRewardConfig", &RemoteConfig::creditsRewardConfig);
    visit("newScenaryConfig", &RemoteConfig::newScenaryConfig);
    visit("localNotificationConfig", &RemoteConfig::localNotificationConfig);
    visit("mlConfig", &RemoteConfig::mlConfig);
    visit("dailyPuzzleConfig", &RemoteConfig::dailyPuzzleConfig);
    visit("ratingConfig", &RemoteConfig::ratingConfig);
}

// An empty answer skips parsing and is logged as "no value"; otherwise the log carries the
// parser's error. Both cases return a copy of the fallback.
template <class Record>
Record GetValue(std::string_view key, const TelemetryBridge& service, const Record& fallback) {
    const std::string text = service.GetString(std::string(key));
    std::string error = "no value";
    if (!text.empty()) {
        if (auto record = ParseConfigText<Record>(text, error)) return std::move(*record);
    }
    Log::Warning("Remote config {0} unreadable ({1}): default used", key, error);
    return fallback;
}

}  // namespace

RemoteConfig::RemoteConfig(const TelemetryBridge& service, const RemoteConfig& defaultConfig) {
    ForEachField([&](std::string_view key, auto member) {
        this->*member = GetValue(key, service, defaultConfig.*member);
    });
    _userExperiment = service.GetString(std::string(UserExperimentKey));
}

RemoteConfig RemoteConfig::FromJson(std::string_view text) {
    RemoteConfig config;
    // Exceptions are turned off, so malformed text gives a discarded value. That is not an object
    // either, so it takes the same branch as valid JSON such as [1].
    const auto json = ConfigJson::parse(text.begin(), text.end(), nullptr, false);
    if (!json.is_object()) {
        Log::Error("Default remote config is not a JSON object: every rule is empty");
        return config;
    }
    ForEachField([&](std::string_view key, auto member) {
        const auto value = json.find(key);
        // Leaves only this visit of the lambda; the remaining fields are still read.
        if (value == json.end()) return;
        std::string error;
        if (!ReadConfigValue(*value, config.*member, error))
            Log::Error("Default remote config {0} unreadable: {1}", key, error);
    });
    return config;
}

ConfigJson RemoteConfig::ToJson() const {
    auto json = ConfigJson::object();
    ForEachField(
        [&](std::string_view key, auto member) { json[std::string(key)] = (this->*member).ToJson(); });
    return json;
}

void RemoteConfig::SetDefaultValues(TelemetryBridge& service) const {
    Telemetry::RemoteConfig::TelemetryDefaults defaults;
    ForEachField([&](std::string_view key, auto member) {
        // Each sub-record becomes a separate text under its own key, the layout in which GetValue
        // asks for it.
        defaults.emplace(std::string(key), ConfigText((this->*member).ToJson()));
    });
    service.SetDefaults(defaults);
}
