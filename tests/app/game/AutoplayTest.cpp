/*
 * Runs the autoplay program as a child process on a temporary data folder and judges it by its
 * exit code and the lines it prints. Each call of the run helper is a whole start and end of the
 * game, so what a later run continues from is what an earlier one left in the folder or in a
 * recording. The tests run once, change the folder, the clock or the arguments, then run again and
 * compare.
 */
#include "tests/features/user/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

// A wrong exit is a non-fatal failure, so the lines still reach the caller. A child ended by a
// signal fails even where a non-zero exit code is expected.
std::vector<std::string> RunAutoplay(const std::vector<std::string>& arguments, int expectedExit = 0) {
    UserTest::ChildProcess autoplay(GAMEPLAY_AUTOPLAY, arguments);
    std::vector<std::string> lines;
    for (std::string line; autoplay.ReadLine(line);) lines.push_back(line);
    const int status = autoplay.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == expectedExit) << "status " << status;
    return lines;
}

// The whole line must fit the pattern, so a daily puzzle line gives -1, which equals no level
// index.
int LevelOf(const std::string& line) {
    std::smatch match;
    const std::regex pattern(R"(level (\d+) seed -?\d+ cells (\d+) moves (\d+) credits (\d+))");
    if (!std::regex_match(line, match, pattern)) return -1;
    return std::stoi(match[1]);
}

// The level lines (and the daily bonus and puzzle lines), without the ad lines between them.
std::vector<std::string> LevelLines(const std::vector<std::string>& lines) {
    std::vector<std::string> levels;
    for (const std::string& line : lines) {
        // Everything but ad lines is kept, so an unexpected message shows up as a wrong count.
        if (line.rfind("ad ", 0) != 0) levels.push_back(line);
    }
    return levels;
}

TEST(Autoplay, PlaysLevelsInOrderAndContinuesFromTheStoredProgression) {
    Velmo::Testing::TempDir dir;
    const auto first = LevelLines(RunAutoplay({dir.Path().string(), "3"}));
    ASSERT_EQ(first.size(), 3U);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LevelOf(first[static_cast<std::size_t>(i)]), i) << first[static_cast<std::size_t>(i)];
    const auto second = LevelLines(RunAutoplay({dir.Path().string(), "2"}));
    ASSERT_EQ(second.size(), 2U);
    EXPECT_EQ(LevelOf(second[0]), 3) << second[0];
    EXPECT_EQ(LevelOf(second[1]), 4) << second[1];
}

// Its log replaced by a folder, the saved game can be read but not written.
TEST(Autoplay, ASavedGameThatCannotBeWrittenIsNeitherReplacedNorReportedAsPlayed) {
    Velmo::Testing::TempDir dir;
    ASSERT_EQ(LevelLines(RunAutoplay({dir.Path().string(), "3"})).size(), 3U);
    const auto log = dir.Path() / "settings.sqlite3-wal";
    // The name is free by now: SQLite deletes its log when the last connection closes cleanly, and
    // the first run has ended.
    std::filesystem::create_directory(log);
    EXPECT_TRUE(LevelLines(RunAutoplay({dir.Path().string(), "2"}, 1)).empty())
        << "levels reported that were not saved";
    std::filesystem::remove(log);
    const auto after = LevelLines(RunAutoplay({dir.Path().string(), "1"}));
    ASSERT_EQ(after.size(), 1U);
    EXPECT_EQ(LevelOf(after[0]), 3) << "the saved progression was lost: " << after[0];
}

TEST(Autoplay, AReplayOfARecordedSessionReachesTheSameResult) {
    Velmo::Testing::TempDir recorded;
    Velmo::Testing::TempDir replayed;
    const auto recording = (recorded.Path() / "session.txt").string();
    const auto live = RunAutoplay({recorded.Path().string(), "4", "record", recording});
    ASSERT_EQ(LevelLines(live).size(), 4U);
    // The replay starts from an empty folder, and the outputs are compared whole, ad lines
    // included.
    const auto again = RunAutoplay({replayed.Path().string(), "4", "replay", recording});
    EXPECT_EQ(again, live);
}

// Played far enough to be offered the daily puzzle, then started again on later days: each
// start after a day collects the daily bonus and plays the daily puzzle; a start within the day
// after that finds the puzzle locked and no bonus.
TEST(Autoplay, RunsOnLaterDaysMeetTheDailyBonusAndTheDailyPuzzle) {
    Velmo::Testing::TempDir dir;
    const auto first = LevelLines(RunAutoplay({dir.Path().string(), "11", "clock", "2027-01-01T09:00"}));
    ASSERT_EQ(first.size(), 11U);
    for (const auto& line : first) EXPECT_EQ(line.rfind("level ", 0), 0U) << line;
    // Levels 0 to 10 are done, so the ordinary level of this run is 11, after the two daily lines.
    const auto nextDay = LevelLines(RunAutoplay({dir.Path().string(), "1", "clock", "2027-01-02T10:00"}));
    ASSERT_EQ(nextDay.size(), 3U);
    EXPECT_EQ(nextDay[0], "daily bonus 10");
    EXPECT_TRUE(std::regex_match(nextDay[1],
                                 std::regex(R"(daily puzzle 0 seed -?\d+ cells \d+ moves \d+ credits \d+)")))
        << nextDay[1];
    EXPECT_EQ(LevelOf(nextDay[2]), 11) << nextDay[2];
    const auto sameDay = LevelLines(RunAutoplay({dir.Path().string(), "1", "clock", "2027-01-02T11:00"}));
    ASSERT_EQ(sameDay.size(), 1U) << "the bonus and the puzzle wait for their interval";
    EXPECT_EQ(LevelOf(sameDay[0]), 12);
    // The bonus moves from 10 to 15 and the puzzle from 0 to 1: one step for each collection, not
    // for each day passed.
    const auto later = LevelLines(RunAutoplay({dir.Path().string(), "1", "clock", "2027-01-04T08:00"}));
    ASSERT_EQ(later.size(), 3U);
    EXPECT_EQ(later[0], "daily bonus 15") << "the cycle's next step";
    EXPECT_EQ(later[1].rfind("daily puzzle 1 ", 0), 0U) << later[1];
}

}  // namespace
