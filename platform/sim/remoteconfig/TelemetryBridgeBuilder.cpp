/*
 * Chooses between the HTTP bridge and the simulated one by whether an address is left once the
 * environment has been read. The settings live in one process-wide object, which Build() copies,
 * so an override from the environment lasts for that one bridge.
 */
#include "platform/sim/remoteconfig/TelemetryBridgeBuilder.h"

#include "engine/Log.h"
#include "platform/sim/remoteconfig/TelemetryHttpBridge.h"
#include "platform/sim/remoteconfig/TelemetrySimulationBridge.h"

#include <cstdlib>

namespace Telemetry::RemoteConfig {

using Velmo::Engine::Log;

namespace {

Desktop::RemoteConfigHttpSettings& StoredSettings() {
    static Desktop::RemoteConfigHttpSettings settings;
    return settings;
}

// Unset and set-but-empty variables both come back as empty text; the null check matters because a
// std::string cannot be built from a null pointer.
std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

void TelemetryBridgeBuilder::SetSettings(Desktop::RemoteConfigHttpSettings settings) {
    StoredSettings() = std::move(settings);
}

std::unique_ptr<TelemetryBridge> TelemetryBridgeBuilder::Build() {
    return Build(StoredSettings());
}

std::unique_ptr<TelemetryBridge> TelemetryBridgeBuilder::Build(Desktop::RemoteConfigHttpSettings settings) {
    // Only the address is replaced; the timeouts, size cap and cache file of the settings still
    // apply.
    if (auto url = EnvironmentText(UrlVariable); !url.empty()) settings.url = std::move(url);
    if (settings.url.empty()) {
        Log::Info("Remote config: simulated service");
        return std::make_unique<TelemetrySimulationBridge>();
    }
    if (settings.cacheFile.empty()) settings.cacheFile = DefaultCacheFile();
    Log::Info("Remote config: HTTP service");
    return std::make_unique<Desktop::TelemetryHttpBridge>(std::move(settings));
}

std::filesystem::path TelemetryBridgeBuilder::DefaultCacheFile() {
    std::filesystem::path folder = EnvironmentText("XDG_CACHE_HOME");
    if (folder.empty()) {
        const std::string home = EnvironmentText("HOME");
        // An empty path makes the bridge keep its values in memory only.
        if (home.empty()) return {};
        folder = std::filesystem::path(home) / ".cache";
    }
    return folder / "velmo" / "remote_config.json";
}

}  // namespace Telemetry::RemoteConfig
