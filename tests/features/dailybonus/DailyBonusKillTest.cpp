#include "tests/features/dailybonus/DailyBonusSession.h"
#include "tests/features/user/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using DailyBonusTest::DailyBonusSession;

std::string RunProbe(const std::string& mode, const std::filesystem::path& dir) {
    UserTest::ChildProcess probe(DAILY_BONUS_KILL_PROBE, {mode, dir.string()});
    std::string line;
    probe.ReadLine(line);
    if (mode == "pay") {
        probe.Kill();
        const int status = probe.Wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    } else {
        const int status = probe.Wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    return line;
}

// Killed at once after paying, the game may not have made the payment durable yet: then the
// restart pays it. Either way the bonus is paid exactly once, with its claim stored.
TEST(DailyBonusKill, ABonusPaidRightBeforeASigkillIsPaidExactlyOnceAfterTheRestart) {
    for (int round = 0; round < 5; ++round) {
        Velmo::Testing::TempDir dir;
        ASSERT_EQ(RunProbe("pay", dir.Path()), "paid");
        std::istringstream read(RunProbe("read", dir.Path()));
        int before = 0, credits = 0, payments = -1, step = -2;
        std::int64_t claim = 0;
        read >> before >> credits >> payments >> step >> claim;
        ASSERT_FALSE(read.fail()) << read.str();
        EXPECT_EQ(credits, DailyBonusSession::StartingCredits + 10) << "round " << round;
        EXPECT_EQ(payments, before == DailyBonusSession::StartingCredits ? 1 : 0) << "round " << round;
        EXPECT_EQ(step, 0);
        // The probe runs on UTC, so its local time is UTC; it claims within its first frames.
        EXPECT_GE(claim, DailyBonusTest::StartTicks);
        EXPECT_LT(claim, DailyBonusTest::StartTicks + Velmo::Common::Ticks::PerSecond);
    }
}

}  // namespace
