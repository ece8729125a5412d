/*
 * Checks that the player record and the settings survive a process that ends without any cleanup.
 * One probe process writes into a temporary directory, then two more read the same directory, and
 * the JSON line each of them prints is compared with the whole expected state.
 */
#include "tests/features/user/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <string>

using UserTest::ChildProcess;

namespace {

// Runs the probe to its end; its printed lines, or a failure if it did not exit with 0.
std::vector<std::string> RunProbe(const std::string& mode, const std::filesystem::path& dir) {
    ChildProcess probe(USER_RESTART_PROBE, {mode, dir.string()});
    std::vector<std::string> lines;
    for (std::string line; probe.ReadLine(line);) lines.push_back(line);
    const int status = probe.Wait();
    // EXPECT rather than ASSERT, since gtest's fatal macros return void and do not compile in a
    // function that returns a value.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << mode << " ended with status " << status;
    return lines;
}

TEST(UserRestart, AFreshProcessFindsThePlayerAndEveryKeyAsTheLastOneLeftThem) {
    Velmo::Testing::TempDir dir;
    const auto written = RunProbe("write", dir.Path());
    ASSERT_EQ(written.size(), 1u);
    const auto guid = written[0];

    // The second read shows that logging in and reading leave the stored state as it was.
    for (int run = 0; run < 2; ++run) {
        const auto read = RunProbe("read", dir.Path());
        ASSERT_EQ(read.size(), 1u);
        const auto found = nlohmann::json::parse(read[0]);
        // Credits come to 33: the 20 given to DailyPuzzleDone is not added to the balance. The
        // hard-level hint counts in hintUsed, the daily-puzzle one in its own counter.
        const nlohmann::json expected{{"guid", guid},
                                      {"credits", 25 + 15 - 3 - 4},
                                      {"progression", 12},
                                      {"language", "fr"},
                                      {"interfaceLanguage", "fr"},
                                      {"hintUsed", 1},
                                      {"dailyPuzzleDone", 639'000'000'000'000'000},
                                      {"dailyPuzzleId", 1},
                                      {"dailyPuzzleHintUsed", 1},
                                      {"soundOff", true},
                                      {"dailyBonusTime", 638'999'000'000'000'000},
                                      {"levelTries", 3},
                                      {"usedThemes", "1,4"}};
        EXPECT_EQ(found, expected) << "run " << run << ": " << found.dump(2);
    }
}

}  // namespace
