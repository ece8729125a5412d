/*
 * Drives the debug console through its three inputs: a line given directly, text read from a file
 * descriptor, and an ad network supplied later. The level tests check the jump options together
 * with the exact text printed, and the ad test counts calls on a fake SDK. Output accumulates in
 * one stream, so the expected text also fixes the order of the answers.
 */
#include "app/console/DebugConsole.h"

#include "engine/loop/FrameLoop.h"
#include "tests/features/adnetwork/ThreadedSdk.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>
#include <string>

namespace {

TEST(DebugConsole, LevelCommandsSetTheJumpAndBadOnesAreAnswered) {
    struct Case {
        const char* line;
        bool jumps;
        // Counted from zero while the typed level counts from one: 42 gives 41. Refused lines
        // leave it at 0.
        int target;
        const char* answer;
    };
    const Case cases[] = {
        {"level 42", true, 41, "jumping to level 42\n"},
        {"  level   7 \r", true, 6, "jumping to level 7\n"},
        {"level 0", false, 0, "level: give the level's number, 1 or more\n"},
        {"level 4x", false, 0, "level: give the level's number, 1 or more\n"},
        {"level", false, 0, "level: give the level's number, 1 or more\n"},
        {"warp 3", false, 0, "unknown command warp; try help\n"},
        {"", false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // New options for each case, so a jump set by one line cannot make a later refused one
        // look accepted.
        LevelJumpOptions options;
        std::ostringstream out;
        DebugConsole console(options, out);
        console.Execute(c.line);
        EXPECT_EQ(options.changeLevel, c.jumps);
        EXPECT_EQ(options.TargetLevel(), c.target);
        EXPECT_EQ(out.str(), c.answer);
    }
}

TEST(DebugConsole, LinesReadFromTheTerminalRunOnTheMainThreadInOrder) {
    Velmo::Engine::FrameLoop loop;
    LevelJumpOptions options;
    std::ostringstream out;
    DebugConsole console(options, out);
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    console.Listen(pipeFds[0], loop.Inbox());
    // Three lines end in a newline and the fourth does not, which tests how input cut off by the
    // end of the stream is treated.
    const std::string typed = "level 3\nhelp\nlevel 12\nlevel 9";
    ASSERT_EQ(write(pipeFds[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    // Closing the write end gives the reader its end of file; without it WaitForEnd would have
    // nothing to wait for.
    close(pipeFds[1]);
    console.WaitForEnd();
    EXPECT_FALSE(options.changeLevel) << "nothing runs off the main thread";
    // The commands wait in the inbox until this step, which runs all three; the last jump wins, so
    // level 12 leaves target 11.
    loop.Step();
    EXPECT_TRUE(options.changeLevel);
    EXPECT_EQ(options.TargetLevel(), 11) << "the unfinished last line is not a command";
    EXPECT_EQ(out.str(),
              "jumping to level 3\nlevel N   jump to level N\nad interstitial | ad rewarded   show an ad\n"
              "jumping to level 12\n");
    close(pipeFds[0]);
}

TEST(DebugConsole, AdCommandsShowWhatIsReadyFetchWhatIsNotAndWaitForTheGame) {
    LevelJumpOptions options;
    std::ostringstream out;
    DebugConsole console(options, out);
    // Sent before SetAdNetwork, to get the answer for a game that has not started.
    console.Execute("ad interstitial");
    ThreadedSdk sdk;
    console.SetAdNetwork([&sdk] { return &sdk; });
    console.Execute("ad interstitial");
    sdk.interstitialReady = true;
    console.Execute("ad interstitial");
    // No rewarded video is ready, so this asks the SDK for one instead of showing it.
    console.Execute("ad rewarded");
    console.Execute("ad banner");
    EXPECT_EQ(sdk.interstitialShows, 1);
    EXPECT_EQ(sdk.rewardedFetches, 1);
    EXPECT_EQ(out.str(),
              "ad: the game has not started\n"
              "ad: no interstitial is ready yet\n"
              "showing an interstitial\n"
              "ad: fetching a rewarded video; ask again once it is there\n"
              "ad: give interstitial or rewarded\n");
}

}  // namespace
