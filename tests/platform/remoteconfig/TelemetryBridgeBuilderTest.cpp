/*
 * Checks which remote config bridge gets built and where its cache file goes by default. The
 * bridge is a simulation unless the settings or an environment variable give an address. The
 * fixture overrides the variables involved, so the outcome does not depend on the machine running
 * the tests.
 */
#include "platform/sim/remoteconfig/TelemetryBridgeBuilder.h"

#include "platform/sim/remoteconfig/TelemetryHttpBridge.h"
#include "platform/sim/remoteconfig/TelemetrySimulationBridge.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using Telemetry::RemoteConfig::TelemetryBridgeBuilder;
using Telemetry::RemoteConfig::TelemetrySimulationBridge;
using Telemetry::RemoteConfig::Desktop::RemoteConfigHttpSettings;
using Telemetry::RemoteConfig::Desktop::TelemetryHttpBridge;

namespace {

// Sets a variable for the life of a test and puts the old value back.
class ScopedVariable {
public:
    // The old value is copied because a later setenv or unsetenv can invalidate the pointer from
    // getenv. The name is kept as a bare pointer, so it must outlive this object, as literals do.
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        Set(value);
    }
    // An empty _old means the variable did not exist, so it is removed again, not set to an empty
    // text.
    ~ScopedVariable() { Set(_old ? _old->c_str() : nullptr); }
    void Set(const char* value) const {
        if (value) {
            ::setenv(_name, value, 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

class TelemetryBridgeBuilderTest : public ::testing::Test {
protected:
    ScopedVariable _url{TelemetryBridgeBuilder::UrlVariable, nullptr};
    ScopedVariable _cache{"XDG_CACHE_HOME", "/nonexistent/velmo-cache"};
    ScopedVariable _home{"HOME", "/nonexistent/velmo-home"};
};

}  // namespace

TEST_F(TelemetryBridgeBuilderTest, WithoutAnAddressTheServiceIsSimulated) {
    EXPECT_NE(dynamic_cast<TelemetrySimulationBridge*>(TelemetryBridgeBuilder::Build({}).get()), nullptr);
    // A variable that is set but empty counts as no address.
    _url.Set("");
    EXPECT_NE(dynamic_cast<TelemetrySimulationBridge*>(TelemetryBridgeBuilder::Build({}).get()), nullptr);
}

TEST_F(TelemetryBridgeBuilderTest, AnAddressInTheSettingsOrTheEnvironmentGivesTheHttpService) {
    RemoteConfigHttpSettings settings;
    settings.url = "http://127.0.0.1:9/c";
    EXPECT_NE(dynamic_cast<TelemetryHttpBridge*>(TelemetryBridgeBuilder::Build(settings).get()), nullptr);
    // The settings passed next are empty, so the address can come only from the environment.
    // Nothing is fetched, so no server has to answer.
    _url.Set("http://127.0.0.1:9/c");
    EXPECT_NE(dynamic_cast<TelemetryHttpBridge*>(TelemetryBridgeBuilder::Build({}).get()), nullptr);
}

TEST_F(TelemetryBridgeBuilderTest, TheDefaultCacheLivesInTheUsersCacheFolder) {
    EXPECT_EQ(TelemetryBridgeBuilder::DefaultCacheFile(),
              "/nonexistent/velmo-cache/velmo/remote_config.json");
    // Without XDG_CACHE_HOME the path falls back to .cache under HOME.
    _cache.Set(nullptr);
    EXPECT_EQ(TelemetryBridgeBuilder::DefaultCacheFile(),
              "/nonexistent/velmo-home/.cache/velmo/remote_config.json");
}
