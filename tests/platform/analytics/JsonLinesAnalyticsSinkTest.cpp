// The default sink's file: one record per line, rotated at its size limit, and what the service
// and `velmo --events` make of it.
#include "core/services/TelemetryEvent.h"
#include "engine/log/Log.h"
#include "game/user/Ticks.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/EventsSummary.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

using Velmo::Platform::AnalyticsRecord;
using Velmo::Platform::AnalyticsService;
using Velmo::Platform::JsonLinesAnalyticsSink;

std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

AnalyticsRecord Record(const std::string& name, const std::string& time = "2026-12-25T10:00:00.000Z") {
    AnalyticsRecord record;
    record.time = time;
    record.name = name;
    return record;
}

TEST(JsonLinesAnalyticsSink, TheFileIsRotatedAtItsLimitSoBothFilesStayBounded) {
    Velmo::Testing::TempDir dir;
    const std::size_t lineBytes = Record("e").ToJsonLine().size() + 1;
    JsonLinesAnalyticsSink sink(dir.Path(), 3 * lineBytes);
    for (int i = 0; i < 10; ++i) sink.Write({Record("e")});
    const auto current = Lines(dir.Path() / JsonLinesAnalyticsSink::FileName);
    const auto rotated = Lines(dir.Path() / JsonLinesAnalyticsSink::RotatedFileName);
    EXPECT_EQ(current.size(), 1U);
    EXPECT_EQ(rotated.size(), 3U);
    EXPECT_LE(std::filesystem::file_size(dir.Path() / JsonLinesAnalyticsSink::FileName), 3 * lineBytes);
}

TEST(JsonLinesAnalyticsSink, TheServiceStampsEachEventWithTheTimeAndTheUserPropertiesOfThatMoment) {
    Velmo::Testing::TempDir dir;
    Velmo::Common::Ticks::SetClock(
        [] { return Velmo::Common::Ticks::ToTimePoint(Velmo::Common::Ticks::UnixEpoch); });
    {
        AnalyticsService service;
        service.SetUserId("player");
        service.SetUserProperty("game_language", "fr");
        service.LogEvent(
            {"first", {Telemetry::Analytics::TelemetryParameterBuilder::Build("n", std::int64_t{3})}});
        service.SetUserProperty("game_language", "de");
        service.LogEvent({"second", {Telemetry::Analytics::TelemetryParameterBuilder::Build("x", 0.5)}});
        // Logged before the sink exists: it waits for it.
        service.Attach(std::make_unique<JsonLinesAnalyticsSink>(dir.Path()));
        service.Drain();
    }
    Velmo::Common::Ticks::SetClock({});
    const auto lines = Lines(dir.Path() / JsonLinesAnalyticsSink::FileName);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], R"({"time":"1970-01-01T00:00:00.000Z","name":"first","parameters":{"n":3},)"
                        R"("user_properties":{"game_language":"fr"},"user_id":"player"})");
    EXPECT_EQ(AnalyticsRecord::FromJsonLine(lines[1])->userProperties.at("game_language"), "de");
    EXPECT_EQ(AnalyticsRecord::FromJsonLine(lines[1])->parameters.at("x"), 0.5);
}

TEST(JsonLinesAnalyticsSink, TheServiceRefusesEmptyNamesWithTheBridgeWarnings) {
    Velmo::Engine::LogCapture log;
    AnalyticsService service;
    service.SetUserProperty("", "v");
    service.SetUserId("");
    service.LogEvent({"", {}});
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Warning, "Empty user property key"));
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Warning, "Empty userId"));
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Warning, "Empty eventName"));
}

TEST(EventsSummary, CountsPerNameAndPerDayAcrossTheRotatedFileAndSkipsBadLines) {
    Velmo::Testing::TempDir dir;
    {
        std::ofstream old(dir.Path() / JsonLinesAnalyticsSink::RotatedFileName);
        old << Record("game_started", "2026-12-24T23:59:59.000Z").ToJsonLine() << "\n";
        std::ofstream current(dir.Path() / JsonLinesAnalyticsSink::FileName);
        current << Record("game_started").ToJsonLine() << "\n"
                << Record("game_ended").ToJsonLine() << "\nnot json\n";
    }
    std::ostringstream out;
    EXPECT_TRUE(Velmo::Platform::EventsSummary::Print(dir.Path(), out));
    const std::string text = out.str();
    EXPECT_NE(text.find("3 events"), std::string::npos) << text;
    EXPECT_NE(text.find("game_started                     2"), std::string::npos) << text;
    EXPECT_NE(text.find("game_ended                       1"), std::string::npos) << text;
    EXPECT_NE(text.find("2026-12-24                       1"), std::string::npos) << text;
    EXPECT_NE(text.find("2026-12-25                       2"), std::string::npos) << text;
    EXPECT_NE(text.find("1 unreadable lines skipped"), std::string::npos) << text;
    std::ostringstream none;
    Velmo::Testing::TempDir empty;
    EXPECT_FALSE(Velmo::Platform::EventsSummary::Print(empty.Path(), none));
}

}  // namespace
