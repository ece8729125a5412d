/*
 * Checks how lines of game events become the totals of a level report. The tests build JSON lines
 * with the fixture's helpers, write them to a temporary file and let a ReportEventReader feed the
 * ReportAggregator it was constructed with; Result then gives the rows and sums to compare. Tests
 * that go through Report also require that no line was skipped, so a fixture line the reader
 * rejects shows up as a failure of its own. The last two tests drive the reader directly, with
 * damaged lines and with paths that cannot be read.
 */
#include "tools/levels/report/EventLineStream.h"
#include "tools/levels/report/ReportAggregator.h"
#include "tools/levels/report/ReportEventReader.h"

#include "ReportFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <tuple>

using namespace ReportFixture;

namespace {

// The name picks the temporary folder, so a second call with the same name replaces the first
// file. The checks are EXPECT because ASSERT cannot be used in a function that returns a value;
// after a failed read the result is still returned.
ReportData Report(const std::string& name, const std::vector<std::string>& lines) {
    ReportAggregator aggregator;
    ReportEventReader reader(aggregator);
    std::string error;
    EXPECT_TRUE(reader.Read(File(name, lines), error)) << error;
    EXPECT_EQ(reader.SkippedLines(), 0) << reader.FirstSkipped();
    return aggregator.Result();
}

// level -> started, finished, left
using Funnel = std::map<int, std::tuple<std::int64_t, std::int64_t, std::int64_t>>;

// Reducing the rows to a map lets a case compare the whole funnel at once: an extra or absent
// level fails just as a wrong count does.
Funnel FunnelOf(const ReportData& data) {
    Funnel funnel;
    for (const auto& row : data.levels) funnel[row.levelIndex] = {row.started, row.finished, row.left};
    return funnel;
}

// The reference points into data, so the caller must hold the ReportData in a variable while it
// uses the row. A level without a row throws, which GoogleTest reports as a failure of the running
// test.
const ReportLevelRow& Level(const ReportData& data, int index) {
    for (const auto& row : data.levels) {
        if (row.levelIndex == index) return row;
    }
    throw std::out_of_range("no row for the level");
}

struct FunnelCase {
    const char* name;
    std::vector<std::string> lines;
    Funnel expected;
};

}  // namespace

// A player has left the level of their latest start if they did not finish it. In the concatenated
// file, a finishes levels 0 and 1 while b finishes 0 and only starts 1, which gives {2, 2, 0} and
// {2, 1, 1}. Latest goes by event time, not by place in the file: with starts at 20 s on level 2
// and at 10 s on level 1, the player left level 2 although that line comes first.
TEST(ReportAggregator, CountsDistinctPlayersWhoStartedFinishedAndLeftEachLevel) {
    const std::vector<FunnelCase> cases = {
        {"one_player_stops_on_the_second_level",
         {Started("a", 0, 0), Ended("a", 10, 0), Started("a", 12, 1)},
         {{0, {1, 1, 0}}, {1, {1, 0, 1}}}},
        {"a_try_again_is_still_one_player",
         {Started("a", 0, 0), Started("a", 5, 0), Ended("a", 9, 0)},
         {{0, {1, 1, 0}}}},
        {"a_player_who_finished_the_last_level_started_left_nothing",
         {Started("a", 0, 0), Ended("a", 3, 0), Started("b", 0, 0)},
         {{0, {2, 1, 1}}}},
        {"players_are_told_apart_by_id_in_one_concatenated_file",
         {Started("a", 0, 0), Started("b", 1, 0), Ended("b", 2, 0), Started("b", 3, 1), Ended("a", 4, 0),
          Started("a", 5, 1), Ended("a", 6, 1)},
         {{0, {2, 2, 0}}, {1, {2, 1, 1}}}},
        {"the_latest_start_by_time_is_where_a_player_left",
         {Started("a", 20, 2), Started("a", 10, 1)},
         {{1, {1, 0, 0}}, {2, {1, 0, 1}}}},
        {"daily_puzzles_and_practice_levels_stay_out_of_the_funnel",
         {Started("a", 0, 0, "daily_puzzle"), Ended("a", 3, 0, "daily_puzzle"), Started("a", 4, 0, "easy"),
          Started("a", 5, 3)},
         {{3, {1, 0, 1}}}},
        {"a_finish_without_a_start_counts_as_a_finish_only", {Ended("a", 0, 4)}, {{4, {0, 1, 0}}}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(FunnelOf(Report(test.name, test.lines)), test.expected) << test.name;
}

// The ten finishing tries last 1, 2, ... 10 s. The percentiles are values from that list, not
// interpolated ones: the median is the 5th, 5.0 rather than 5.5, and the 90th percentile is the
// 9th. Timing p1 from its start at 0 would give 201 s instead of 1 s and push the results to 6 and
// 10, so both checks depend on using the latest start before the finish.
TEST(ReportAggregator, TimesTheTryThatFinishedTheLevelAtTheMedianAndNinetiethPercentile) {
    std::vector<std::string> lines;
    // Ten players take 1 to 10 s; the first of them had an earlier try that ran 100 s.
    lines.push_back(Started("p1", 0, 0));
    for (int i = 1; i <= 10; ++i) {
        const std::string player = "p" + std::to_string(i);
        lines.push_back(Started(player, 200, 0));
        lines.push_back(Ended(player, 200 + i, 0));
    }
    const auto data = Report("times", lines);
    EXPECT_EQ(Level(data, 0).medianSeconds, 5.0);
    EXPECT_EQ(Level(data, 0).p90Seconds, 9.0);
}

TEST(ReportAggregator, TriesHintsAndStepsBackAreCountedOverTheFinishes) {
    const auto data = Report("per_finish", {
                                               Started("a", 0, 0),
                                               Credits("a", 1, "Hint", 0, -25),
                                               Started("a", 2, 0),
                                               Credits("a", 3, "Hint", 0, -25),
                                               Moves("a", 4, 0, {2, 1, 1, 3, 5}),
                                               Ended("a", 4, 0),
                                               Started("b", 0, 0),
                                               Credits("b", 1, "Hint", 0, -25),
                                               Moves("b", 2, 0, {1, 4}),
                                               Ended("b", 2, 0),
                                               Credits("c", 1, "Hint", 1, -25),
                                               Started("c", 2, 1),
                                           });
    // Level 0 has two finishes. Player a needs two tries and b one, so 3 / 2 = 1.5; their hints
    // are also two and one. The hint c takes belongs to level 1 and would make this 2.0 if it
    // leaked in. The expected 1.5 steps back means three of them in the two move lists together.
    const auto& first = Level(data, 0);
    EXPECT_EQ(first.triesPerFinish, 1.5);
    EXPECT_EQ(first.hintsPerFinish, 1.5);
    EXPECT_EQ(first.backStepsPerFinish, 1.5);
    // Level 1 has no finish, and no level has steps back without a move registration.
    EXPECT_EQ(Level(data, 1).hintsPerFinish, std::nullopt);
    // No value is kept distinct from zero: a ratio without finishes or registered moves is
    // nullopt.
    EXPECT_EQ(Level(data, 1).backStepsPerFinish, std::nullopt);
}

// An ad event names no level, so its place among the player's other events decides. The
// interstitial at 0 s precedes any start and counts nowhere; the one at 4 s follows the finish of
// level 0 and goes there, not to level 1, which starts at 6 s. The banner adds to neither counter.
TEST(ReportAggregator, CountsAdsShownOnTheLevelAPlayerIsOnOrHasJustFinished) {
    const auto data = Report("ads", {
                                        Ad("a", 0, "interstitial"),
                                        Started("a", 1, 0),
                                        Ad("a", 2, "rewardedvideo"),
                                        Ended("a", 3, 0),
                                        Ad("a", 4, "interstitial"),
                                        Ad("a", 5, "banner"),
                                        Started("a", 6, 1),
                                        Ad("a", 7, "rewardedvideo"),
                                    });
    EXPECT_EQ(Level(data, 0).interstitials, 1);
    EXPECT_EQ(Level(data, 0).videos, 1);
    EXPECT_EQ(Level(data, 1).interstitials, 0);
    EXPECT_EQ(Level(data, 1).videos, 1);
}

TEST(ReportAggregator, SumsEachDaysPlayersDailyFeaturesAndCredits) {
    const auto data = Report("days", {
                                         Credits("a", 0, "DailyBonus", 0, 50, 5),
                                         Credits("a", 10, "Hint", 0, -25, 5),
                                         Credits("b", 0, "Progression", 0, 15, 5),
                                         Started("a", 0, 0, "daily_puzzle"),
                                         Ended("a", 60, 0, "daily_puzzle"),
                                         Credits("a", 0, "DailyBonus", 0, 40, 6),
                                     });
    // ASSERT stops the test here, since the indexing below needs both days to exist.
    ASSERT_EQ(data.days.size(), 2U);
    EXPECT_EQ(data.days[0].day, "2027-01-05");
    EXPECT_EQ(data.days[0].activePlayers, 2);
    EXPECT_EQ(data.days[0].dailyBonuses, 1);
    // The start and end of one puzzle count once. Both events are built without a day, so they
    // fall on the fixture's default day, which has to be the 5th for this to hold.
    EXPECT_EQ(data.days[0].dailyPuzzles, 1);
    // Earned and spent are summed apart by sign: 50 + 15 = 65, and the -25 is reported as a
    // positive 25.
    EXPECT_EQ(data.days[0].creditsEarned, 65);
    EXPECT_EQ(data.days[0].creditsSpent, 25);
    EXPECT_EQ(data.days[1].day, "2027-01-06");
    EXPECT_EQ(data.days[1].activePlayers, 1);
    EXPECT_EQ(data.days[1].dailyBonuses, 1);
    // Player a is active on both days but is one player here, so this is not the sum of the daily
    // counts, which would be 3.
    EXPECT_EQ(data.players, 2);
}

TEST(ReportEventReader, SkipsDamagedAndForeignLinesAndNamesTheFirst) {
    // Must equal the user_id in the first raw line: the finish in the last line then belongs to
    // the same player, which the final funnel check relies on.
    const std::string player = "6d8d0497-c699-4a92-85d1-a391d8d55700";
    // The first line is as the game wrote it; the blank line is passed over; the others are
    // not the game's and are skipped.
    const std::vector<std::string> lines = {
        R"({"time":"2027-01-05T00:52:39.275Z","name":"game_started","parameters":{"level_index":0,"level_id":"2",)"
        R"("difficulty_index":0,"lattice_type":"normal"},"user_properties":{"difficulty_max":"0","environment":"prod",)"
        R"("experiment":"","game_language":"en","gdpr":"Yes"},"user_id":"6d8d0497-c699-4a92-85d1-a391d8d55700"})",
        R"({"time":"2027-01-05T00:52:40.000Z","name":"game_ended","parameters":{"level_i)",
        "",
        R"({"some":"other program's log"})",
        R"([1,2,3])",
        R"({"time":"yesterday","name":"game_ended","parameters":{"level_index":0,"lattice_type":"normal"}})",
        R"({"time":"2027-02-30T00:00:00.000Z","name":"game_ended","parameters":{"level_index":0,"lattice_type":"normal"}})",
        R"({"time":"2027-01-05T00:52:41.000Z","name":"game_ended","parameters":{"level_index":"0","lattice_type":"normal"}})",
        R"({"time":"2027-01-05T00:52:41.000Z","name":"game_ended","parameters":{"level_index":-3,"lattice_type":"normal"}})",
        R"({"time":"2027-01-05T00:52:41.000Z","name":"game_ended","parameters":{"level_index":0}})",
        R"({"time":"2027-01-05T00:52:41.000Z","name":"virtual_currency","parameters":{"reason":"Hint","level_index":0}})",
        R"({"time":"2027-01-05T00:52:41.000Z","name":"user_learn","parameters":{"level_index":0,"lattice_type":"normal","moves_0":"@@"}})",
        std::string(EventLineStream::MaxLineBytes + 1, ' '),
        Ended(player, 1, 0),
    };
    ReportAggregator aggregator;
    ReportEventReader reader(aggregator);
    std::string error;
    const auto path = File("damaged", lines);
    ASSERT_TRUE(reader.Read(path, error)) << error;
    // Of the 14 lines, the first and last are kept and the empty third is not counted, which
    // leaves 11. The overlong line holds nothing but spaces and still counts as skipped, so its
    // length matters before its content.
    EXPECT_EQ(reader.SkippedLines(), 11);
    EXPECT_EQ(reader.FirstSkipped(), path.string() + ":2");
    const auto data = aggregator.Result();
    EXPECT_EQ(data.events, 2);
    EXPECT_EQ(FunnelOf(data), (Funnel{{0, {1, 1, 0}}}));
}

TEST(ReportEventReader, AFileThatCannotBeOpenedIsAnError) {
    ReportAggregator aggregator;
    ReportEventReader reader(aggregator);
    std::string error;
    EXPECT_FALSE(reader.Read("/nonexistent/events.jsonl", error));
    EXPECT_NE(error.find("/nonexistent/events.jsonl"), std::string::npos) << error;
    // A folder exists and may even open like a file on some systems, so it needs its own message
    // instead of passing as an empty log.
    EXPECT_FALSE(reader.Read(std::filesystem::temp_directory_path(), error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}
