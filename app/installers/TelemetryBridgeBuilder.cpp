/*
 * Decides where the run's remote configuration comes from and where its cache is kept. SettingsOf
 * turns the application configuration into an address and a cache path; Build then takes those
 * settings and returns the bridge, which the caller owns. The functions share no state, and
 * environment variables are read through the lookup passed in.
 */
#include "app/installers/TelemetryBridgeBuilder.h"

#include "engine/log/Log.h"
#include "platform/sim/remoteconfig/TelemetryHttpBridge.h"
#include "platform/sim/remoteconfig/TelemetrySimulationBridge.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace Telemetry::RemoteConfig {

using Velmo::Engine::Log;

namespace {

bool HasWebScheme(std::string_view url) {
    const auto separator = url.find("://");
    if (separator == std::string_view::npos) return false;
    std::string scheme(url.substr(0, separator));
    // std::tolower is undefined for negative values, which a signed char can hold, hence the
    // unsigned parameter.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

}  // namespace

Desktop::RemoteConfigHttpSettings TelemetryBridgeBuilder::SettingsOf(
    const Velmo::Common::ApplicationConfig& config, const Environment& environment,
    const std::filesystem::path& cacheDir) {
    Desktop::RemoteConfigHttpSettings settings;
    settings.url = config.remoteConfigUrl.Reveal();
    if (!config.remoteConfigCacheFile.empty())
        settings.cacheFile = config.remoteConfigCacheFile;
    else
        settings.cacheFile = cacheDir.empty() ? DefaultCacheFile(environment) : cacheDir / CacheFileName;
    return settings;
}

std::unique_ptr<TelemetryBridge> TelemetryBridgeBuilder::Build(Desktop::RemoteConfigHttpSettings settings) {
    // No address is an ordinary choice, so it is told apart from a malformed one and not logged as
    // an error.
    if (settings.url.empty()) {
        Log::Info("Remote config: simulated service");
        return std::make_unique<TelemetrySimulationBridge>();
    }
    if (!HasWebScheme(settings.url)) {
        Log::Error(
            "Remote config: remoteConfigUrl does not start with http:// or https://; simulated service");
        return std::make_unique<TelemetrySimulationBridge>();
    }
    Log::Info("Remote config: HTTP service");
    return std::make_unique<Desktop::TelemetryHttpBridge>(std::move(settings));
}

std::filesystem::path TelemetryBridgeBuilder::DefaultCacheFile(const Environment& environment) {
    std::filesystem::path folder = environment("XDG_CACHE_HOME").value_or("");
    // Unset and empty count the same. With HOME=/home/player the result is
    // /home/player/.cache/velmo/remote_config.json.
    if (folder.empty()) {
        const std::string home = environment("HOME").value_or("");
        if (home.empty()) return {};
        folder = std::filesystem::path(home) / ".cache";
    }
    return folder / "velmo" / CacheFileName;
}

}  // namespace Telemetry::RemoteConfig
