/*
 * Checks the simulated bridge, which needs no server: a fetch succeeds or fails by the loop's
 * virtual time, and the getters read the texts passed to SetDefaults. Activation succeeds without
 * a fetch.
 */
#include "platform/sim/remoteconfig/TelemetrySimulationBridge.h"

#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "game/config/RemoteConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

using namespace std::chrono_literals;
using Telemetry::RemoteConfig::TelemetrySimulationBridge;
using Velmo::Engine::FrameLoop;

TEST(TelemetrySimulationBridge, AFetchAnswersTenFramesLaterByTheParityOfTheSecond) {
    // Ten 10 ms frames after the call: second 0 and 2 are even, second 1 is odd.
    const std::pair<std::chrono::milliseconds, bool> cases[] = {
        {0ms, true}, {950ms, false}, {1500ms, false}, {1950ms, true}, {2100ms, true}};
    // What counts is the time of the answer, not of the call. Starting at 950 ms, ten 10 ms frames
    // end at 1050 ms, in odd second 1, so the fetch fails; from 1950 ms they end at 2050 ms and it
    // succeeds.
    for (const auto& [start, succeeds] : cases) {
        FrameLoop loop;
        loop.Advance(start, 10ms);
        TelemetrySimulationBridge bridge;
        std::optional<bool> answer;
        bridge.Fetch(43200, [&](bool succeeded) { answer = succeeded; });
        loop.StepFrames(TelemetrySimulationBridge::FetchFrames - 1, 10ms);
        EXPECT_FALSE(answer.has_value()) << start.count();
        loop.Step(10ms);
        EXPECT_EQ(answer, succeeds) << start.count();
    }
}

TEST(TelemetrySimulationBridge, AnswersNothingOnceDestroyed) {
    FrameLoop loop;
    bool answered = false;
    {
        TelemetrySimulationBridge bridge;
        bridge.Fetch([&](bool) { answered = true; });
    }
    // Twice the frames a fetch needs, so an answer still scheduled would have come.
    loop.StepFrames(20);
    EXPECT_FALSE(answered);
}

TEST(TelemetrySimulationBridge, GettersReadTheDefaults) {
    TelemetrySimulationBridge bridge;
    bridge.SetDefaults(
        {{"flag", "true"}, {"count", "42"}, {"ratio", "2.5"}, {"hintConfig", R"({"cost": 20})"}});
    EXPECT_TRUE(bridge.ActivateFetched());
    EXPECT_EQ(bridge.GetString("hintConfig"), R"({"cost": 20})");
    EXPECT_TRUE(bridge.GetBool("flag"));
    EXPECT_EQ(bridge.GetLong("count"), 42);
    EXPECT_EQ(bridge.GetDouble("ratio"), 2.5);
    // The bytes are the characters of the text, not the number 42.
    EXPECT_EQ(bridge.GetByteArray("count"), (std::vector<std::uint8_t>{'4', '2'}));
    EXPECT_EQ(bridge.GetString("UserExperiment"), "");
    EXPECT_FALSE(bridge.GetBool("missing"));
    // A missing key or a text that does not fit the type gives an empty value, not an error.
    EXPECT_EQ(bridge.GetLong("hintConfig"), 0);
}

TEST(TelemetrySimulationBridge, AloneItGivesTheShippedDefaultRecord) {
    std::ifstream in(VELMO_SOURCE_DIR "/assets/config/default_remote_config.json");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto defaults = RemoteConfig::FromJson(text);
    TelemetrySimulationBridge bridge;
    defaults.SetDefaultValues(bridge);
    Velmo::Engine::LogCapture log;
    ASSERT_TRUE(bridge.ActivateFetched());
    // The record is turned into texts and read back, and has to come out equal without a single
    // log line.
    EXPECT_EQ(RemoteConfig(bridge, defaults), defaults);
    EXPECT_TRUE(log.Lines().empty()) << log.AllText();
}
