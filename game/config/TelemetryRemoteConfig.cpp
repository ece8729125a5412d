/*
 * Holds the single process-wide service and forwards its calls to the bridge it owns. Instance
 * creates a defaults-only service on demand, Install replaces the current one, and Shutdown
 * destroys it. References obtained before Install or Shutdown dangle afterwards, so callers should
 * ask Instance again.
 */
#include "game/config/TelemetryRemoteConfig.h"

#include "game/config/DefaultsOnlyBridge.h"

namespace Telemetry::RemoteConfig {

namespace {

// Returns the owning pointer by reference so that the functions below can fill, replace or empty
// it; it is built on first use.
std::unique_ptr<TelemetryRemoteConfig>& Slot() {
    static std::unique_ptr<TelemetryRemoteConfig> instance;
    return instance;
}

}  // namespace

// A null bridge is replaced here, so the forwarding methods can use _bridge without a check.
TelemetryRemoteConfig::TelemetryRemoteConfig(std::unique_ptr<TelemetryBridge> bridge)
    : _bridge(bridge ? std::move(bridge) : std::make_unique<DefaultsOnlyBridge>()) {}

TelemetryRemoteConfig& TelemetryRemoteConfig::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<TelemetryRemoteConfig>(nullptr);
    return *slot;
}

TelemetryRemoteConfig& TelemetryRemoteConfig::Install(std::unique_ptr<TelemetryBridge> bridge) {
    auto& slot = Slot();
    // Destroys the old service and its bridge before the new service is built; the assignment
    // alone would do so only afterwards.
    slot.reset();
    slot = std::make_unique<TelemetryRemoteConfig>(std::move(bridge));
    return *slot;
}

void TelemetryRemoteConfig::Shutdown() {
    Slot().reset();
}

void TelemetryRemoteConfig::Configure(bool isDebug) {
    // The flag belongs to this object: later calls are ignored even with another isDebug, while a
    // newly installed service can be configured again.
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

// Values beyond 32 bits wrap around: 4294967297 becomes 1.
std::int32_t TelemetryRemoteConfig::GetInt(const std::string& key) const {
    return static_cast<std::int32_t>(GetLong(key));
}

void TelemetryRemoteConfig::SetDefaults(const TelemetryDefaults& defaults) {
    _bridge->SetDefaults(defaults);
}

}  // namespace Telemetry::RemoteConfig
