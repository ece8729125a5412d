// The run's remote configuration service: installs the bridge that the application configuration
// chooses into the process-wide service for as long as it lives, then ends it. Its owner must go
// before the frame loop that the bridge answers on.
#pragma once

#include "app/installers/TelemetryBridgeBuilder.h"

class RemoteConfigService {
public:
    RemoteConfigService(const Velmo::Common::ApplicationConfig& config,
                        const Telemetry::RemoteConfig::TelemetryBridgeBuilder::Environment& environment,
                        const std::filesystem::path& cacheDir = {});
    ~RemoteConfigService();
    RemoteConfigService(const RemoteConfigService&) = delete;
    RemoteConfigService& operator=(const RemoteConfigService&) = delete;
};
