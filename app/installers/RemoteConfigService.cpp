/*
 * Ties the remote configuration bridge to an object's lifetime: the constructor derives settings,
 * builds the bridge and installs it, and the destructor shuts it down. Keep the object alive while
 * remote configuration is in use.
 */
#include "app/installers/RemoteConfigService.h"

#include "game/config/TelemetryRemoteConfig.h"

using Telemetry::RemoteConfig::TelemetryBridgeBuilder;
using Telemetry::RemoteConfig::TelemetryRemoteConfig;

RemoteConfigService::RemoteConfigService(const Velmo::Common::ApplicationConfig& config,
                                         const TelemetryBridgeBuilder::Environment& environment,
                                         const std::filesystem::path& cacheDir) {
    TelemetryRemoteConfig::Install(
        TelemetryBridgeBuilder::Build(TelemetryBridgeBuilder::SettingsOf(config, environment, cacheDir)));
}

RemoteConfigService::~RemoteConfigService() {
    TelemetryRemoteConfig::Shutdown();
}
