/*
 * Checks that the remote-config service passes calls on to the bridge it owns, and that Instance()
 * follows the lifetime of that service. A bridge double writes what it receives into a Calls
 * struct held by the test and answers the getters with fixed values. The bridge keeps only a
 * reference to that struct, so Calls has to be declared before the service and outlive it.
 */
#include "game/config/TelemetryRemoteConfig.h"

#include <gtest/gtest.h>

#include <memory>

using Telemetry::RemoteConfig::FetchCompletHandler;
using Telemetry::RemoteConfig::TelemetryBridge;
using Telemetry::RemoteConfig::TelemetryDefaults;
using Telemetry::RemoteConfig::TelemetryRemoteConfig;

namespace {

struct Calls {
    int configure = 0;
    bool isDebug = false;
    // No test passes -1, so finding it here means no fetch came through.
    std::int64_t fetchExpiration = -1;
    TelemetryDefaults defaults;
};

class RecordingBridge final : public TelemetryBridge {
public:
    explicit RecordingBridge(Calls& calls) : _calls(calls) {}
    void Configure(bool isDebug) override {
        ++_calls.configure;
        _calls.isDebug = isDebug;
    }
    bool ActivateFetched() override { return true; }
    void Fetch(std::int64_t seconds, FetchCompletHandler onComplete) override {
        _calls.fetchExpiration = seconds;
        // Answers before Fetch returns, so the test can read the result at once. The test's flag
        // starts as true, so turning false proves the handler ran.
        onComplete(false);
    }
    void Fetch(FetchCompletHandler onComplete) override { Fetch(-2, std::move(onComplete)); }
    bool GetBool(const std::string&) const override { return true; }
    std::vector<std::uint8_t> GetByteArray(const std::string&) const override { return {1}; }
    double GetDouble(const std::string&) const override { return 0.5; }
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1; -3 fits an int and survives the narrowing
    // unchanged.
    std::int64_t GetLong(const std::string& key) const override { return key == "big" ? 4294967297LL : -3; }
    std::string GetString(const std::string& key) const override { return "text of " + key; }
    void SetDefaults(const TelemetryDefaults& defaults) override { _calls.defaults = defaults; }

private:
    Calls& _calls;
};

}  // namespace

TEST(TelemetryRemoteConfig, ForwardsToItsBridgeAndConfiguresItOnce) {
    Calls calls;
    TelemetryRemoteConfig service(std::make_unique<RecordingBridge>(calls));
    service.Configure(true);
    // Passes the opposite flag, so a second forwarded call would show in isDebug as well as in the
    // count.
    service.Configure(false);
    EXPECT_EQ(calls.configure, 1);
    EXPECT_TRUE(calls.isDebug);

    bool answer = true;
    service.Fetch(43200, [&](bool succeeded) { answer = succeeded; });
    EXPECT_EQ(calls.fetchExpiration, 43200);
    EXPECT_FALSE(answer);
    service.SetDefaults({{"hintConfig", "{}"}});
    EXPECT_EQ(calls.defaults, (TelemetryDefaults{{"hintConfig", "{}"}}));
    EXPECT_EQ(service.GetString("hintConfig"), "text of hintConfig");
    EXPECT_EQ(service.GetLong("any"), -3);
    EXPECT_EQ(service.GetInt("any"), -3);
    EXPECT_EQ(service.GetInt("big"), 1) << "cut to its low 32 bits";
}

TEST(TelemetryRemoteConfig, TheRuntimesServiceIsTheInstanceWhileItLives) {
    Calls calls;
    {
        TelemetryRemoteConfig installed(std::make_unique<RecordingBridge>(calls));
        EXPECT_EQ(&TelemetryRemoteConfig::Instance(), &installed);
        TelemetryRemoteConfig::Instance().Configure(false);
        EXPECT_EQ(calls.configure, 1);
    }
    TelemetryRemoteConfig::Instance().Configure(false);
    EXPECT_EQ(calls.configure, 1) << "once it is gone the defaults-only service answers";
}
