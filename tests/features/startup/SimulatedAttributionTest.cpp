/*
 * Exercises SimulatedAttribution against an in-memory settings store: the device id it creates and
 * persists, the starts it refuses and what it logs. Each test creates the store first and hands it
 * to the attribution object, so one store can serve a second instance that stands for a relaunch.
 * Where log lines matter, a LogCapture is opened before the Start call whose output it is to hold.
 */
#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "platform/sim/attribution/SimulatedAttribution.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using namespace Velmo::Platform;
using Velmo::Engine::LogCapture;
using Velmo::Engine::LogLevel;
using Velmo::Engine::MemorySettingsStore;

namespace {

AttributionConfig Config(AttributionLogLevel level = AttributionLogLevel::Info) {
    AttributionConfig config;
    config.appToken = Velmo::Common::Secret<std::string>("q8w7e6r5t4y3");
    config.environment = AttributionConfig::EnvironmentProduction;
    config.logLevel = level;
    return config;
}

// The third group must begin with 4 and the fourth with 8, 9, a or b, the marks of a random UUID.
// regex_match needs the whole text to fit, so upper-case digits or extra characters fail.
bool IsUuid(const std::string& text) {
    return std::regex_match(
        text, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

}  // namespace

TEST(SimulatedAttribution, AssignsADeviceIdOnceAndKeepsItAcrossLaunches) {
    MemorySettingsStore store;
    SimulatedAttribution first(store);
    EXPECT_TRUE(first.DeviceId().empty());
    ASSERT_TRUE(first.Start(Config()).started);
    const std::string id = first.DeviceId();
    EXPECT_TRUE(IsUuid(id)) << id;
    EXPECT_EQ(store.Saved().GetString(SimulatedAttribution::DeviceIdKey, ""), id);

    // Values set but not saved are dropped here, so the second instance can find the id only if
    // the first Start saved it.
    store.RevertToSaved();
    SimulatedAttribution relaunched(store);
    ASSERT_TRUE(relaunched.Start(Config()).started);
    EXPECT_EQ(relaunched.DeviceId(), id);

    // A fresh store has no id, so a new one must be made; a constant id would pass the checks
    // above but fail here.
    MemorySettingsStore otherDevice;
    SimulatedAttribution other(otherDevice);
    other.Start(Config());
    EXPECT_NE(other.DeviceId(), id);
}

TEST(SimulatedAttribution, ReplacesAStoredIdItCannotRead) {
    MemorySettingsStore store;
    store.SetString(SimulatedAttribution::DeviceIdKey, "not-an-id");
    SimulatedAttribution attribution(store);
    LogCapture log;
    ASSERT_TRUE(attribution.Start(Config()).started);
    EXPECT_TRUE(IsUuid(attribution.DeviceId()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Attribution: stored device id unreadable"));
}

TEST(SimulatedAttribution, RefusesAStartItCannotUse) {
    struct Case {
        const char* name;
        // Each change spoils one field of an otherwise valid Config(), so the error can come from
        // that field alone.
        void (*change)(AttributionConfig&);
        const char* error;
    };
    const Case cases[] = {
        {"no token", [](AttributionConfig& c) { c.appToken = {}; }, "the application token is empty"},
        {"unknown environment", [](AttributionConfig& c) { c.environment = "live"; },
         "unknown environment \"live\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySettingsStore store;
        SimulatedAttribution attribution(store);
        AttributionConfig config = Config();
        c.change(config);
        LogCapture log;
        const AttributionStart start = attribution.Start(config);
        EXPECT_FALSE(start.started);
        EXPECT_EQ(start.error, c.error);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        EXPECT_FALSE(attribution.IsStarted());
        EXPECT_TRUE(attribution.DeviceId().empty());
        // A refused start must leave no trace: an id stored here would be picked up by a later
        // start.
        EXPECT_FALSE(store.HasKey(SimulatedAttribution::DeviceIdKey));
    }
}

TEST(SimulatedAttribution, StartsOnceAndKeepsItsFirstConfiguration) {
    MemorySettingsStore store;
    SimulatedAttribution attribution(store);
    ASSERT_TRUE(attribution.Start(Config()).started);
    AttributionConfig second = Config();
    second.environment = AttributionConfig::EnvironmentSandbox;
    const AttributionStart again = attribution.Start(second);
    EXPECT_FALSE(again.started);
    EXPECT_EQ(again.error, "it is already started");
    EXPECT_EQ(attribution.StartedWith()->environment, AttributionConfig::EnvironmentProduction);
}

TEST(SimulatedAttribution, StaysSilentWhenSuppressedOnlyIfThatWasAllowed) {
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed ? "allowed" : "not allowed");
        MemorySettingsStore store;
        SimulatedAttribution attribution(store);
        AttributionConfig config = Config(AttributionLogLevel::Suppress);
        config.allowSuppressLogLevel = allowed;
        // The empty token makes the first Start fail and the valid one lets the second succeed, so
        // one capture covers the lines of both outcomes.
        config.appToken = {};
        LogCapture log;
        attribution.Start(config);
        config.appToken = Velmo::Common::Secret<std::string>("q8w7e6r5t4y3");
        attribution.Start(config);
        EXPECT_EQ(log.Lines().empty(), allowed) << log.AllText();
    }
}
