// Picks the remote configuration bridge of this run from the application configuration: the HTTP
// bridge when `remoteConfigUrl` names an address, the simulation otherwise.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "core/config/ApplicationConfigLoader.h"
#include "game/config/TelemetryBridge.h"
#include "platform/sim/remoteconfig/RemoteConfigHttpSettings.h"

#include <filesystem>
#include <memory>

namespace Telemetry::RemoteConfig {

class TelemetryBridgeBuilder {
public:
    using Environment = Velmo::Common::ApplicationConfigLoader::Environment;

    static constexpr const char* CacheFileName = "remote_config.json";

    // The address and cache file of `config`; an empty cache file becomes CacheFileName in
    // `cacheDir` (the data folder the player chose), else DefaultCacheFile().
    static Desktop::RemoteConfigHttpSettings SettingsOf(const Velmo::Common::ApplicationConfig& config,
                                                        const Environment& environment,
                                                        const std::filesystem::path& cacheDir = {});
    // An address that does not start with http:// or https:// is refused (logged, never shown)
    // and the simulation is used: a bare host would be fetched over plain http.
    static std::unique_ptr<TelemetryBridge> Build(Desktop::RemoteConfigHttpSettings settings);
    // In the user's cache folder; empty when there is none.
    static std::filesystem::path DefaultCacheFile(const Environment& environment);
};

}  // namespace Telemetry::RemoteConfig
