#include "app/installers/TelemetryBridgeBuilder.h"

#include "engine/log/Log.h"
#include "platform/sim/remoteconfig/TelemetryHttpBridge.h"
#include "platform/sim/remoteconfig/TelemetrySimulationBridge.h"

namespace Telemetry::RemoteConfig {

using Velmo::Engine::Log;

Desktop::RemoteConfigHttpSettings TelemetryBridgeBuilder::SettingsOf(
    const Velmo::Common::ApplicationConfig& config, const Environment& environment) {
    Desktop::RemoteConfigHttpSettings settings;
    settings.url = config.remoteConfigUrl.Reveal();
    settings.cacheFile = config.remoteConfigCacheFile.empty()
                             ? DefaultCacheFile(environment)
                             : std::filesystem::path(config.remoteConfigCacheFile);
    return settings;
}

std::unique_ptr<TelemetryBridge> TelemetryBridgeBuilder::Build(Desktop::RemoteConfigHttpSettings settings) {
    if (settings.url.empty()) {
        Log::Info("Remote config: simulated service");
        return std::make_unique<TelemetrySimulationBridge>();
    }
    Log::Info("Remote config: HTTP service");
    return std::make_unique<Desktop::TelemetryHttpBridge>(std::move(settings));
}

std::filesystem::path TelemetryBridgeBuilder::DefaultCacheFile(const Environment& environment) {
    std::filesystem::path folder = environment("XDG_CACHE_HOME").value_or("");
    if (folder.empty()) {
        const std::string home = environment("HOME").value_or("");
        if (home.empty()) return {};
        folder = std::filesystem::path(home) / ".cache";
    }
    return folder / "velmo" / "remote_config.json";
}

}  // namespace Telemetry::RemoteConfig
