// The default sink's file: one record per line, rotated at its size limit, and what the service
// and `velmo --events` make of it.
#include "core/services/TelemetryEvent.h"
#include "engine/log/Log.h"
#include "game/user/Ticks.h"
#include "game/user/WallClock.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/EventsSummary.h"
#include "platform/analytics/JsonLinesAnalyticsSink.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using Velmo::Platform::AnalyticsRecord;
using Velmo::Platform::AnalyticsService;
using Velmo::Platform::JsonLinesAnalyticsSink;

// Reads a file without its line ends. A last line that lacks one still counts, and a file that
// cannot be opened gives an empty list, so a missing file shows up as a wrong count.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The default time is fixed, so records with equal names give lines of equal length, on which the
// size calculations below depend.
AnalyticsRecord Record(const std::string& name, const std::string& time = "2026-12-25T10:00:00.000Z") {
    AnalyticsRecord record;
    record.time = time;
    record.name = name;
    return record;
}

TEST(JsonLinesAnalyticsSink, TheFileIsRotatedAtItsLimitSoBothFilesStayBounded) {
    Velmo::Testing::TempDir dir;
    // One more byte for the line end, which ToJsonLine does not include.
    const std::size_t lineBytes = Record("e").ToJsonLine().size() + 1;
    JsonLinesAnalyticsSink sink(dir.Path(), 3 * lineBytes);
    // With room for three lines, ten records split into 3 + 3 + 3 + 1. Each rotation replaces the
    // rotated file, so the first six are gone, the next three are in the rotated file and the last
    // is in the current one.
    for (int i = 0; i < 10; ++i) sink.Write({Record("e")});
    const auto current = Lines(dir.Path() / JsonLinesAnalyticsSink::FileName);
    const auto rotated = Lines(dir.Path() / JsonLinesAnalyticsSink::RotatedFileName);
    EXPECT_EQ(current.size(), 1U);
    EXPECT_EQ(rotated.size(), 3U);
    EXPECT_LE(std::filesystem::file_size(dir.Path() / JsonLinesAnalyticsSink::FileName), 3 * lineBytes);
}

// A link would send the events out of the data folder, a dangling one would create a file there.
TEST(JsonLinesAnalyticsSink, ALinkInPlaceOfTheFileIsRefusedAndItsEventsCounted) {
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling);
        Velmo::Testing::TempDir dir;
        Velmo::Testing::TempDir elsewhere;
        const auto target = elsewhere.Path() / "target";
        if (!dangling) Velmo::Testing::WriteBytes(target, "kept\n");
        std::filesystem::create_symlink(target, dir.Path() / JsonLinesAnalyticsSink::FileName);
        Velmo::Engine::LogCapture log;
        {
            // The block ends the sink's life before the log is read, since the total for the run
            // is logged when the sink goes.
            JsonLinesAnalyticsSink sink(dir.Path());
            sink.Write({Record("a"), Record("b")});
            sink.Write({Record("c")});
            // Two records from the first call and one from the second: the count is of events, not
            // of failed writes.
            EXPECT_EQ(sink.Dropped(), 3U);
        }
        EXPECT_TRUE(
            log.Contains(Velmo::Engine::LogLevel::Error, "is a symbolic link; events are not recorded"))
            << log.AllText();
        EXPECT_TRUE(
            log.Contains(Velmo::Engine::LogLevel::Error, "3 event(s) of this run could not be written"))
            << log.AllText();
        // Both branches give true when something went wrong: the missing target was created, or
        // the existing one no longer holds just its old line.
        EXPECT_EQ(dangling ? std::filesystem::exists(target) : Velmo::Testing::ReadBytes(target) != "kept\n",
                  false);
    }
}

// Writes 20 events where 5 and a half lines fit; exit code 0 when the file holds the 5 whole
// lines, the failure was said once and the 15 others were counted and summed up.
[[noreturn]] void WriteOnAFullDisk(const std::filesystem::path& folder) {
    const std::size_t lineBytes = Record("level_end").ToJsonLine().size() + 1;
    // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
    // write fail with an error, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    // The half line matters: the sixth write can put down a fragment before it fails, and the sink
    // has to take that back for the file to end on a whole line.
    const rlim_t limit = 5 * lineBytes + lineBytes / 2;
    const rlimit size{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &size);
    Velmo::Engine::LogCapture log;
    std::uint64_t dropped = 0;
    {
        // The sink is destroyed before the log is read so that its summary is in it. The number of
        // dropped events has to be fetched before that.
        JsonLinesAnalyticsSink sink(folder);
        for (int i = 0; i < 20; ++i) sink.Write({Record("level_end")});
        dropped = sink.Dropped();
    }
    const auto text = Velmo::Testing::ReadBytes(folder / JsonLinesAnalyticsSink::FileName);
    // The size is compared first, so back() is not reached on an empty text.
    const bool whole = text.size() == 5 * lineBytes && text.back() == '\n';
    const auto lines = log.Lines();
    // Counts the log lines with the system's text for this error. Fifteen events fail, but the
    // reason may be logged only once.
    const auto told = std::count_if(lines.begin(), lines.end(), [](const auto& line) {
        return line.text.find("failed: File too large") != std::string::npos;
    });
    const bool summed = log.Contains(Velmo::Engine::LogLevel::Error, "15 event(s) of this run");
    // Leaves at once, without destructors or exit handlers, so the child does not run the clean-up
    // that belongs to the parent. The exit code is all the parent learns of the result.
    std::_Exit(whole && dropped == 15 && told == 1 && summed ? 0 : 1);
}

// On a full disk (a file size limit here) the file keeps whole lines. In a child process: the
// limit is the process's.
TEST(JsonLinesAnalyticsSink, AFullDiskKeepsTheLinesWholeAndCountsWhatIsDropped) {
    Velmo::Testing::TempDir dir;
    EXPECT_EXIT(WriteOnAFullDisk(dir.Path()), testing::ExitedWithCode(0), "");
}

TEST(JsonLinesAnalyticsSink, TheServiceStampsEachEventWithTheTimeAndTheUserPropertiesOfThatMoment) {
    Velmo::Testing::TempDir dir;
    // Time stands still at the epoch, so the complete first line can be compared as text.
    const Velmo::Common::WallClock clock{
        [] { return Velmo::Common::Ticks::ToTimePoint(Velmo::Common::Ticks::UnixEpoch); }};
    {
        AnalyticsService service;
        service.SetUserId("player");
        service.SetUserProperty("game_language", "fr");
        service.LogEvent(
            {"first", {Telemetry::Analytics::TelemetryParameterBuilder::Build("n", std::int64_t{3})}});
        // The language changes while the first event is still waiting for a sink. That event must
        // keep "fr", so the properties are copied into the record at logging, not looked up at
        // writing.
        service.SetUserProperty("game_language", "de");
        service.LogEvent({"second", {Telemetry::Analytics::TelemetryParameterBuilder::Build("x", 0.5)}});
        // Logged before the sink exists: it waits for it.
        service.Attach(std::make_unique<JsonLinesAnalyticsSink>(dir.Path()));
        service.Drain();
    }
    const auto lines = Lines(dir.Path() / JsonLinesAnalyticsSink::FileName);
    ASSERT_EQ(lines.size(), 2U);
    // Pins the format itself: the order of the keys, no spaces, and the number 3 written as a
    // number and not as a string.
    EXPECT_EQ(lines[0], R"({"time":"1970-01-01T00:00:00.000Z","name":"first","parameters":{"n":3},)"
                        R"("user_properties":{"game_language":"fr"},"user_id":"player"})");
    EXPECT_EQ(AnalyticsRecord::FromJsonLine(lines[1])->userProperties.at("game_language"), "de");
    EXPECT_EQ(AnalyticsRecord::FromJsonLine(lines[1])->parameters.at("x"), 0.5);
}

TEST(JsonLinesAnalyticsSink, TheServiceRefusesEmptyNamesWithTheBridgeWarnings) {
    // No sink is attached in this test. The warnings come from the calls themselves, so the
    // capture has to exist before them.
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
        // Both streams close at the end of this block, which puts their content on disk before the
        // summary reads it.
        std::ofstream old(dir.Path() / JsonLinesAnalyticsSink::RotatedFileName);
        old << Record("game_started", "2026-12-24T23:59:59.000Z").ToJsonLine() << "\n";
        std::ofstream current(dir.Path() / JsonLinesAnalyticsSink::FileName);
        // The two files hold three readable records: game_started twice, once in each file, and
        // game_ended once. By day that is one on the 24th and two on the 25th. The line that is
        // not JSON is left out of these sums and counted apart.
        current << Record("game_started").ToJsonLine() << "\n"
                << Record("game_ended").ToJsonLine() << "\nnot json\n";
    }
    std::ostringstream out;
    EXPECT_TRUE(Velmo::Platform::EventsSummary::Print(dir.Path(), out));
    const std::string text = out.str();
    EXPECT_NE(text.find("3 events"), std::string::npos) << text;
    // The spaces are part of the check: names and days are padded so that the counts stand in one
    // column.
    EXPECT_NE(text.find("game_started                     2"), std::string::npos) << text;
    EXPECT_NE(text.find("game_ended                       1"), std::string::npos) << text;
    EXPECT_NE(text.find("2026-12-24                       1"), std::string::npos) << text;
    EXPECT_NE(text.find("2026-12-25                       2"), std::string::npos) << text;
    EXPECT_NE(text.find("1 unreadable lines skipped"), std::string::npos) << text;
    std::ostringstream none;
    Velmo::Testing::TempDir empty;
    // With no events file in the folder the answer is false, which lets a caller tell it from a
    // summary that was printed.
    EXPECT_FALSE(Velmo::Platform::EventsSummary::Print(empty.Path(), none));
}

}  // namespace
