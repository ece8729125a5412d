// The run's remote configuration service: the bridge that the application configuration chooses,
// current on this thread for as long as it lives. Its owner must go before the frame loop that the
// bridge answers on.
#pragma once

#include "app/installers/TelemetryBridgeBuilder.h"
#include "game/config/TelemetryRemoteConfig.h"

class RemoteConfigService {
public:
    RemoteConfigService(const Velmo::Common::ApplicationConfig& config,
                        const Telemetry::RemoteConfig::TelemetryBridgeBuilder::Environment& environment,
                        const std::filesystem::path& cacheDir = {});
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;

private:
    Telemetry::RemoteConfig::TelemetryRemoteConfig _service;
};
