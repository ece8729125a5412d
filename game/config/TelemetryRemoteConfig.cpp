/*
 * Puts one service object in front of a replaceable bridge, so callers read configuration without
 * knowing which bridge answers. Calls pass straight to the bridge, which supplies the values; the
 * flag kept here stops a second configuration. Instance picks the service for the calling thread.
 */
#include "game/config/TelemetryRemoteConfig.h"

#include "game/config/DefaultsOnlyBridge.h"

namespace Telemetry::RemoteConfig {

// The bridge is never null after this, so the forwarding methods dereference it unchecked.
TelemetryRemoteConfig::TelemetryRemoteConfig(std::unique_ptr<TelemetryBridge> bridge)
    : _bridge(bridge ? std::move(bridge) : std::make_unique<DefaultsOnlyBridge>()) {}

TelemetryRemoteConfig& TelemetryRemoteConfig::Instance() {
    if (auto* current = Velmo::Engine::CurrentOnThread<TelemetryRemoteConfig>::Get()) return *current;
    // Built on the first call that finds no current service, then kept until the thread ends.
    thread_local TelemetryRemoteConfig defaultsOnly(nullptr);
    return defaultsOnly;
}

void TelemetryRemoteConfig::Configure(bool isDebug) {
    // Later calls stop here even with a different isDebug. The flag is set after the bridge call,
    // so an exception there leaves a retry possible.
    if (_isConfigured) return;
    _bridge->Configure(isDebug);
    _isConfigured = true;
}

bool TelemetryRemoteConfig::ActivateFetched() {
    return _bridge->ActivateFetched();
}

void TelemetryRemoteConfig::Fetch(std::int64_t cacheExpirationSeconds, FetchCompletHandler onComplete) {
    _bridge->Fetch(cacheExpirationSeconds, std::move(onComplete));
}

void TelemetryRemoteConfig::Fetch(FetchCompletHandler onComplete) {
    _bridge->Fetch(std::move(onComplete));
}

bool TelemetryRemoteConfig::GetBool(const std::string& key) const {
    return _bridge->GetBool(key);
}

std::vector<std::uint8_t> TelemetryRemoteConfig::GetByteArray(const std::string& key) const {
    return _bridge->GetByteArray(key);
}

double TelemetryRemoteConfig::GetDouble(const std::string& key) const {
    return _bridge->GetDouble(key);
}

std::int64_t TelemetryRemoteConfig::GetLong(const std::string& key) const {
    return _bridge->GetLong(key);
}

std::string TelemetryRemoteConfig::GetString(const std::string& key) const {
    return _bridge->GetString(key);
}

std::int32_t TelemetryRemoteConfig::GetInt(const std::string& key) const {
    // Keeps the low 32 bits: 4294967297 reads as 1.
    return static_cast<std::int32_t>(GetLong(key));
}

void TelemetryRemoteConfig::SetDefaults(const TelemetryDefaults& defaults) {
    _bridge->SetDefaults(defaults);
}

}  // namespace Telemetry::RemoteConfig
