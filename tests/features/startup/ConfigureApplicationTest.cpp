/*
 * Checks how startup turns an ApplicationConfig into a requested frame rate and a started
 * attribution SDK. The tests begin with SignedConfig, which fills in the fields used here, and
 * change what their case needs. ConfigureApplication then runs against a SimulatedAttribution,
 * which keeps the settings it was started with so that they can be compared with the config. Log
 * output is captured where a warning is expected, and to show that the token and the secret
 * numbers stay out of it.
 */
#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Screen.h"
#include "features/startup/ConfigureApplication.h"
#include "platform/sim/attribution/SimulatedAttribution.h"

#include <gtest/gtest.h>

#include <string>

using namespace Velmo::Common;
using Velmo::Engine::LogCapture;
using Velmo::Engine::MemorySettingsStore;
using Velmo::Engine::Screen;
using Velmo::Platform::AttributionLogLevel;
using Velmo::Platform::SimulatedAttribution;

namespace {

constexpr const char* Token = "tk7Qz2Lm9Xw4";
constexpr std::int64_t SecretId = 918273;
// All four values differ, so two parts swapped on their way to the SDK would fail the comparison.
constexpr std::int64_t Info[] = {1846297361, 2039485716, 1122334455, 1987654321};

ApplicationConfig SignedConfig() {
    ApplicationConfig config;
    config.attributionToken = Secret<std::string>(Token);
    config.useAttributionSignature = true;
    config.secretId = Secret<std::int64_t>(SecretId);
    config.info1 = Secret<std::int64_t>(Info[0]);
    config.info2 = Secret<std::int64_t>(Info[1]);
    config.info3 = Secret<std::int64_t>(Info[2]);
    config.info4 = Secret<std::int64_t>(Info[3]);
    // Differs from the 60 that stays in place when a rate is refused, so a request that never
    // reached the screen would be noticed.
    config.targetFps = 30;
    return config;
}

// The secret numbers are held as integers, so they are searched for in decimal, the form in which
// plain logging would print them. On failure the whole text is shown.
void ExpectNoSecretIn(const std::string& text) {
    EXPECT_EQ(text.find(Token), std::string::npos) << text;
    EXPECT_EQ(text.find(std::to_string(SecretId)), std::string::npos) << text;
    for (std::int64_t part : Info) EXPECT_EQ(text.find(std::to_string(part)), std::string::npos) << text;
}

}  // namespace

TEST(ConfigureApplication, RequestsTheFrameRateAndStartsAttributionAsConfigured) {
    const Screen screen;
    MemorySettingsStore store;
    SimulatedAttribution attribution(store);
    ConfigureApplication(SignedConfig(), attribution);

    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    // Stops the test here if nothing was started, because the next line dereferences the stored
    // start settings.
    ASSERT_TRUE(attribution.IsStarted());
    const auto& started = *attribution.StartedWith();
    EXPECT_EQ(started.appToken.Reveal(), Token);
    EXPECT_EQ(started.environment, "production");
    EXPECT_TRUE(started.allowSuppressLogLevel);
    EXPECT_EQ(started.logLevel, AttributionLogLevel::Suppress);
    EXPECT_TRUE(started.sendInBackground);
    EXPECT_TRUE(started.eventBufferingEnabled);
    EXPECT_FALSE(started.launchDeferredDeeplink);
    // The secret is optional and is dereferenced below, so its absence has to end the test.
    ASSERT_TRUE(started.appSecret.has_value());
    EXPECT_EQ(started.appSecret->secretId.Reveal(), SecretId);
    EXPECT_EQ(started.appSecret->info1.Reveal(), Info[0]);
    EXPECT_EQ(started.appSecret->info2.Reveal(), Info[1]);
    EXPECT_EQ(started.appSecret->info3.Reveal(), Info[2]);
    EXPECT_EQ(started.appSecret->info4.Reveal(), Info[3]);
    EXPECT_FALSE(attribution.DeviceId().empty());
}

// The secret id and the four parts are still filled in, so the flag alone decides that they are
// left out.
TEST(ConfigureApplication, GivesTheSecretOnlyWhenTheSignatureIsUsed) {
    ApplicationConfig config = SignedConfig();
    config.useAttributionSignature = false;
    EXPECT_FALSE(AttributionConfigFor(config).appSecret.has_value());
}

TEST(ConfigureApplication, KeepsTheEngineRateWhenTheConfiguredOneIsNotARate) {
    const Screen screen;
    MemorySettingsStore store;
    SimulatedAttribution attribution(store);
    ApplicationConfig config = SignedConfig();
    // Zero is refused as a rate: the target stays at 60 and a warning names the value. The capture
    // is created before the call so that it hears that warning.
    config.targetFps = 0;
    LogCapture log;
    ConfigureApplication(config, attribution);
    EXPECT_EQ(Screen::TargetFrameRate(), 60);
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Warning, "targetFps 0 is not a frame rate"));
}

TEST(ConfigureApplication, NeverLogsTheTokenOrTheSecret) {
    const Screen screen;
    MemorySettingsStore store;
    SimulatedAttribution attribution(store);
    SimulatedAttribution talkative(store);
    LogCapture log;
    // Started as configured, then refused as started twice; a talkative SDK and one refusing a
    // bad environment log what they can.
    ConfigureApplication(SignedConfig(), attribution);
    // The same instance was started by the line above, so this second start is refused and logs
    // its warning.
    StartAttribution(SignedConfig(), attribution);
    auto verbose = AttributionConfigFor(SignedConfig());
    verbose.logLevel = AttributionLogLevel::Verbose;
    // Needs its own instance, since the first one is already started and would refuse before
    // logging anything at the verbose level.
    ASSERT_TRUE(talkative.Start(verbose).started);
    verbose.environment = "staging";
    EXPECT_FALSE(SimulatedAttribution(store).Start(verbose).started);

    // These three matches prove that the refused, the normal and the bad-environment paths did
    // write to the log. Without them the search for secrets could pass on an empty text.
    EXPECT_TRUE(
        log.Contains(Velmo::Engine::LogLevel::Warning, "Attribution not started: it is already started"));
    EXPECT_TRUE(log.Contains("Attribution: started in production"));
    EXPECT_TRUE(log.Contains("unknown environment \"staging\""));
    ExpectNoSecretIn(log.AllText());
}
