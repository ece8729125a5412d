/*
 * Checks which remote configuration bridge the builder creates and how it derives the settings for
 * it. Settings come from the application configuration, an environment lookup and an optional data
 * folder, and Build then picks the HTTP or the simulated bridge by the address in them. The tests
 * tell the bridges apart by dynamic cast and call nothing on them. Environments are passed in as
 * functions, so the cache paths don't depend on the machine's own variables.
 */
#include "app/installers/TelemetryBridgeBuilder.h"

#include "engine/log/Log.h"

#include "platform/sim/remoteconfig/TelemetryHttpBridge.h"
#include "platform/sim/remoteconfig/TelemetrySimulationBridge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using Telemetry::RemoteConfig::TelemetryBridgeBuilder;
using Telemetry::RemoteConfig::TelemetrySimulationBridge;
using Telemetry::RemoteConfig::Desktop::RemoteConfigHttpSettings;
using Telemetry::RemoteConfig::Desktop::TelemetryHttpBridge;
using Velmo::Common::ApplicationConfig;
using Velmo::Common::ApplicationConfigLoader;

namespace {

// An environment of fixed variables, in place of the process's.
ApplicationConfigLoader::Environment EnvironmentOf(std::map<std::string, std::string> variables) {
    // The map is moved into the returned function, which therefore owns its variables and can
    // outlive the call. A name that isn't in the map gives nullopt, as an unset variable would.
    return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found != variables.end() ? std::optional<std::string>(found->second) : std::nullopt;
    };
}

// Shared by the tests that need some environment but don't study it. It sets the cache variable
// alone, so no address can come from here.
const auto NoCacheFolder = EnvironmentOf({{"XDG_CACHE_HOME", "/nonexistent/velmo-cache"}});

}  // namespace

TEST(TelemetryBridgeBuilderTest, WithoutAnAddressTheServiceIsSimulated) {
    EXPECT_NE(dynamic_cast<TelemetrySimulationBridge*>(TelemetryBridgeBuilder::Build({}).get()), nullptr);
    // The same result is expected by the longer way, from a default configuration through
    // SettingsOf.
    const auto settings = TelemetryBridgeBuilder::SettingsOf(ApplicationConfig{}, NoCacheFolder);
    EXPECT_NE(dynamic_cast<TelemetrySimulationBridge*>(TelemetryBridgeBuilder::Build(settings).get()),
              nullptr);
}

TEST(TelemetryBridgeBuilderTest, AnAddressInTheSettingsOrTheEnvironmentGivesTheHttpService) {
    RemoteConfigHttpSettings settings;
    settings.url = "http://127.0.0.1:9/c";
    EXPECT_NE(dynamic_cast<TelemetryHttpBridge*>(TelemetryBridgeBuilder::Build(settings).get()), nullptr);

    // The configuration's field, and so its VELMO_REMOTE_CONFIG_URL variable, names the address.
    ApplicationConfigLoader::Sources sources;
    // The configuration asset in the source tree is loaded here, with the variable laid over it;
    // the address expected below is the variable's.
    sources.asset = std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "config" / "application.json";
    sources.userFile = std::filesystem::path();
    sources.environment = EnvironmentOf({{"VELMO_REMOTE_CONFIG_URL", "http://127.0.0.1:9/c"}});
    const ApplicationConfig config = ApplicationConfigLoader::Load(sources);
    const auto fromConfig = TelemetryBridgeBuilder::SettingsOf(config, NoCacheFolder);
    EXPECT_EQ(fromConfig.url, "http://127.0.0.1:9/c");
    EXPECT_NE(dynamic_cast<TelemetryHttpBridge*>(TelemetryBridgeBuilder::Build(fromConfig).get()), nullptr);
}

TEST(TelemetryBridgeBuilderTest, TheDefaultCacheLivesInTheUsersCacheFolder) {
    // The cache variable's folder is used directly, while HOME gets ".cache" added before
    // "velmo/remote_config.json". With neither variable the result is empty rather than a path
    // relative to the working directory.
    EXPECT_EQ(TelemetryBridgeBuilder::DefaultCacheFile(NoCacheFolder),
              "/nonexistent/velmo-cache/velmo/remote_config.json");
    EXPECT_EQ(TelemetryBridgeBuilder::DefaultCacheFile(EnvironmentOf({{"HOME", "/nonexistent/velmo-home"}})),
              "/nonexistent/velmo-home/.cache/velmo/remote_config.json");
    EXPECT_EQ(TelemetryBridgeBuilder::DefaultCacheFile(EnvironmentOf({})), "");

    ApplicationConfig config;
    config.remoteConfigCacheFile = "/data/remote.json";
    // A file named by the configuration is taken as it stands, with no "velmo" folder added, even
    // though the environment offers a cache folder.
    EXPECT_EQ(TelemetryBridgeBuilder::SettingsOf(config, NoCacheFolder).cacheFile, "/data/remote.json");
}

TEST(TelemetryBridgeBuilderTest, AChosenDataFolderHoldsTheCacheUnlessTheConfigurationNamesOne) {
    ApplicationConfig config;
    // The chosen folder wins over the environment's cache folder, and the file lies directly in
    // it, without the "velmo" level. The order is thus the configuration's file, then the chosen
    // folder, then the environment.
    EXPECT_EQ(TelemetryBridgeBuilder::SettingsOf(config, NoCacheFolder, "/chosen/data").cacheFile,
              "/chosen/data/remote_config.json");
    config.remoteConfigCacheFile = "/data/remote.json";
    EXPECT_EQ(TelemetryBridgeBuilder::SettingsOf(config, NoCacheFolder, "/chosen/data").cacheFile,
              "/data/remote.json");
}

TEST(TelemetryBridgeBuilderTest, AnAddressWithoutAWebSchemeIsRefusedWithoutShowingIt) {
    // The upper-case row shows that the scheme is matched without regard to case. Each refused
    // address carries "secret-c", the marker the last check looks for in the log.
    const std::vector<std::pair<std::string, bool>> cases{{"HTTPS://127.0.0.1:9/c", true},
                                                          {"127.0.0.1:9/secret-c", false},
                                                          {"ftp://127.0.0.1/secret-c", false},
                                                          {"file:///etc/secret-c", false},
                                                          {"//127.0.0.1/secret-c", false}};
    for (const auto& [url, web] : cases) {
        // Created anew for each address and before Build, so it captures that call's messages and
        // an earlier refusal can't satisfy the check.
        Velmo::Engine::LogCapture log;
        RemoteConfigHttpSettings settings;
        settings.url = url;
        const auto bridge = TelemetryBridgeBuilder::Build(settings);
        EXPECT_EQ(dynamic_cast<TelemetryHttpBridge*>(bridge.get()) != nullptr, web) << url;
        // The error must appear exactly when the address is refused: an accepted one that logs it
        // fails too.
        EXPECT_EQ(log.Contains(Velmo::Engine::LogLevel::Error, "does not start with http:// or https://"),
                  !web)
            << url;
        EXPECT_FALSE(log.Contains("secret-c")) << url;
    }
}
