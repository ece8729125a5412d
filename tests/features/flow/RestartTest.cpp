/*
 * Runs the flow probe as a child process several times on one data folder and compares the line it
 * prints, so that stored progress has to survive a real process end.
 */
#include "tests/features/user/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>

namespace {

std::string RunProbe(const std::filesystem::path& dir, int levels) {
    // The line is read before waiting for the exit. EXPECT is used because a function that returns
    // a value cannot contain ASSERT.
    UserTest::ChildProcess probe(GAMEPLAY_FLOW_PROBE, {dir.string(), std::to_string(levels)});
    std::string line;
    probe.ReadLine(line);
    const int status = probe.Wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return line;
}

TEST(GameplayRestart, AFreshProcessContinuesFromTheStoredProgression) {
    Velmo::Testing::TempDir dir;
    // 100 starting credits; the fifth completion pays the default credits reward of 15.
    EXPECT_EQ(RunProbe(dir.Path(), 3), "progression 3 level 3 credits 100 ltk 1");
    // Two more levels on top of the stored three give progression 5.
    EXPECT_EQ(RunProbe(dir.Path(), 2), "progression 5 level 5 credits 115 ltk 1");
    EXPECT_EQ(RunProbe(dir.Path(), 0), "progression 5 level 5 credits 115 ltk 2")
        << "entering the board again is one more try of the same level";
}

}  // namespace
