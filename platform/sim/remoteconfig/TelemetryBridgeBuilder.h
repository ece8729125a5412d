// Picks the remote configuration bridge of this run: the HTTP bridge when an address is given (the
// environment variable wins over the settings), the simulation otherwise.
#pragma once

#include "config/TelemetryBridge.h"
#include "platform/sim/remoteconfig/RemoteConfigHttpSettings.h"

#include <filesystem>
#include <memory>

namespace Telemetry::RemoteConfig {

class TelemetryBridgeBuilder {
public:
    static constexpr const char* UrlVariable = "VELMO_REMOTE_CONFIG_URL";

    // The settings the next Build() uses; set them before the service is first used.
    static void SetSettings(Desktop::RemoteConfigHttpSettings settings);
    static std::unique_ptr<TelemetryBridge> Build();
    // An empty cache file in `settings` becomes DefaultCacheFile().
    static std::unique_ptr<TelemetryBridge> Build(Desktop::RemoteConfigHttpSettings settings);
    // In the user's cache folder; empty when there is none.
    static std::filesystem::path DefaultCacheFile();
};

}  // namespace Telemetry::RemoteConfig
