/*
 * Answers each typed getter by converting the text that GetString finds among the stored defaults.
 * GetString is virtual, so a derived bridge that overrides it changes the source of the other
 * getters too.
 */
#include "game/config/DefaultsOnlyBridge.h"

#include "game/config/TelemetryValue.h"

namespace Telemetry::RemoteConfig {

void DefaultsOnlyBridge::Configure(bool) {}

bool DefaultsOnlyBridge::ActivateFetched() {
    return true;
}

void DefaultsOnlyBridge::Fetch(std::int64_t, FetchCompletHandler onComplete) {
    // The handler runs before Fetch returns, so callers must be ready for it by then.
    if (onComplete) onComplete(false);
}

void DefaultsOnlyBridge::Fetch(FetchCompletHandler onComplete) {
    // Also a virtual call: it reaches a derived bridge's two-argument Fetch.
    Fetch(0, std::move(onComplete));
}

bool DefaultsOnlyBridge::GetBool(const std::string& key) const {
    return TelemetryValue::ToBool(GetString(key));
}

std::vector<std::uint8_t> DefaultsOnlyBridge::GetByteArray(const std::string& key) const {
    return TelemetryValue::ToBytes(GetString(key));
}

double DefaultsOnlyBridge::GetDouble(const std::string& key) const {
    return TelemetryValue::ToDouble(GetString(key));
}

std::int64_t DefaultsOnlyBridge::GetLong(const std::string& key) const {
    return TelemetryValue::ToLong(GetString(key));
}

std::string DefaultsOnlyBridge::GetString(const std::string& key) const {
    const auto value = _defaults.find(key);
    // An unknown key gives empty text, which the typed getters then convert.
    return value != _defaults.end() ? value->second : std::string();
}

void DefaultsOnlyBridge::SetDefaults(const TelemetryDefaults& defaults) {
    _defaults = defaults;
}

}  // namespace Telemetry::RemoteConfig
