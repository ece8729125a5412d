// The timer that delivers reminders while the game is closed, against fake user manager tools on
// PATH: the transient unit, its calendar time in UTC and the command it runs; replaced when the next
// due time moves, stopped when nothing is due, and a missing user manager reported once.
#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "game/user/Ticks.h"
#include "platform/notifications/SystemdReminderTimer.h"
#include "tests/platform/notifications/FakeUserManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmo::Common::Ticks;
using Velmo::Platform::SystemdReminderTimer;
using Velmo::Testing::FakeUserManager;
using namespace std::chrono_literals;

// 2999-06-01 12:00:00 UTC and a half second: far enough that no clock has passed it.
constexpr std::int64_t kDueSeconds = 32'485'233'600;
// The extra half second makes the rounding visible: a timer set in whole seconds must fire at
// 12:00:01, since 12:00:00 would come before the reminder is due.
constexpr std::int64_t kDue = Ticks::UnixEpoch + kDueSeconds * Ticks::PerSecond + Ticks::PerSecond / 2;

// The store belongs to the fixture, so a test can fill it before the timer exists and inspect it
// afterwards.
class SystemdReminderTimerTest : public testing::Test {
protected:
    // The parameter is not used. It makes callers create the fake tools first, so that no test
    // using this helper runs the real systemd-run by accident.
    SystemdReminderTimer Timer(FakeUserManager&) {
        return SystemdReminderTimer(store, "/home/player/.local/share/velmo",
                                    {"/usr/games/velmo", "--deliver-reminders"});
    }
    Velmo::Engine::MemorySettingsStore store;
};

TEST_F(SystemdReminderTimerTest, ATransientTimerOfTheUserManagerRunsTheDeliveryAtTheNextDueTime) {
    FakeUserManager manager;
    auto timer = Timer(manager);
    timer.Arm(kDue);
    const auto calls = manager.Calls("systemd-run");
    ASSERT_EQ(calls.size(), 1U);
    // The unit name ends in the second the timer fires at, here 32485233600 + 1 because of the
    // rounding up. The hexadecimal part depends on the data folder, so another folder gets a
    // different unit, as the last check shows.
    const std::string unit =
        SystemdReminderTimer::UnitName("/home/player/.local/share/velmo", kDueSeconds + 1);
    const auto& args = calls[0];
    EXPECT_THAT(std::vector(args.begin(), args.begin() + 6),
                ElementsAre("--user", "--quiet", "--collect", "--unit=" + unit,
                            "--on-calendar=2999-06-01 12:00:01 UTC", "--timer-property=AccuracySec=1s"));
    // With KillMode=process systemd kills only the main process when the unit stops, and leaves
    // processes it started alone.
    EXPECT_THAT(args, Contains("--property=KillMode=process"));
    // The command, last and whole, after the end of the options.
    ASSERT_GE(args.size(), 3U);
    // Without the -- systemd-run could take --deliver-reminders for an option of its own.
    EXPECT_THAT(std::vector(args.end() - 3, args.end()),
                ElementsAre("--", "/usr/games/velmo", "--deliver-reminders"));
    EXPECT_EQ(store.GetString(SystemdReminderTimer::StoreKey), unit);
    EXPECT_THAT(unit, ::testing::MatchesRegex("velmo-reminders-[0-9a-f]{16}-32485233601"));
    EXPECT_NE(SystemdReminderTimer::UnitName("/tmp/other", kDueSeconds + 1), unit);
}

TEST_F(SystemdReminderTimerTest, AMovedDueTimeReplacesTheTimerAndNothingDueStopsIt) {
    FakeUserManager manager;
    auto timer = Timer(manager);
    timer.Arm(kDue);
    // Arming the same time again neither starts a second unit nor stops the first.
    timer.Arm(kDue);
    EXPECT_EQ(manager.Calls("systemd-run").size(), 1U);
    EXPECT_THAT(manager.Calls("systemctl"), IsEmpty());
    const std::string first = store.GetString(SystemdReminderTimer::StoreKey);

    // One hour later gives 13:00:01 and a new unit name. The old timer is stopped by the name
    // remembered in the store, with .timer added.
    timer.Arm(kDue + 3600 * Ticks::PerSecond);
    ASSERT_EQ(manager.Calls("systemd-run").size(), 2U);
    EXPECT_THAT(manager.Calls("systemd-run")[1], Contains("--on-calendar=2999-06-01 13:00:01 UTC"));
    EXPECT_THAT(manager.Calls("systemctl"),
                ElementsAre(ElementsAre("--user", "--quiet", "stop", first + ".timer")));
    const std::string second = store.GetString(SystemdReminderTimer::StoreKey);

    // With nothing due the current timer is stopped, no new one is started, and the stored name is
    // removed.
    timer.Arm(std::nullopt);
    EXPECT_EQ(manager.Calls("systemd-run").size(), 2U);
    ASSERT_EQ(manager.Calls("systemctl").size(), 2U);
    EXPECT_THAT(manager.Calls("systemctl")[1], ElementsAre("--user", "--quiet", "stop", second + ".timer"));
    EXPECT_FALSE(store.HasKey(SystemdReminderTimer::StoreKey));
}

TEST_F(SystemdReminderTimerTest, ATimerStoredByAnEarlierRunIsReplacedAndAPastDueTimeRunsSoon) {
    FakeUserManager manager;
    // Stands for the name an earlier run left behind. The new timer object knows it from the store
    // alone and must stop that unit.
    store.SetString(SystemdReminderTimer::StoreKey, "velmo-reminders-0123456789abcdef-1");
    auto timer = Timer(manager);
    const auto before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The Unix epoch is long past, and a calendar time in the past would not fire, so the timer
    // has to choose a moment shortly ahead.
    timer.Arm(Ticks::UnixEpoch);
    EXPECT_THAT(
        manager.Calls("systemctl"),
        ElementsAre(ElementsAre("--user", "--quiet", "stop", "velmo-reminders-0123456789abcdef-1.timer")));
    const std::string unit = store.GetString(SystemdReminderTimer::StoreKey);
    // The firing second is what follows the last dash of the unit name. It must lie after the time
    // taken before the call, and within an hour of it.
    const auto seconds = std::stoll(unit.substr(unit.rfind('-') + 1));
    EXPECT_GT(seconds, before);
    EXPECT_LT(seconds, before + 3600);
}

TEST_F(SystemdReminderTimerTest, AUserManagerThatRefusesIsReportedOnceAndTheRemindersWaitForTheGame) {
    // systemd-run now records its call and exits with 1.
    FakeUserManager manager(1);
    auto timer = Timer(manager);
    Velmo::Engine::LogCapture log;
    timer.Arm(kDue);
    // A different due time would normally start another unit. After the first refusal the tool is
    // not called again, so one call is recorded and no unit name is stored.
    timer.Arm(kDue + Ticks::PerSecond * 60);
    EXPECT_EQ(manager.Calls("systemd-run").size(), 1U);
    EXPECT_FALSE(store.HasKey(SystemdReminderTimer::StoreKey));
    std::size_t reports = 0;
    for (const auto& line : log.Lines()) {
        // A system without a user manager is a normal case, so the report must stay below the
        // error level.
        EXPECT_NE(line.level, Velmo::Engine::LogLevel::Error) << line.text;
        if (line.text.find("Reminders are not delivered while the game is closed") != std::string::npos)
            ++reports;
    }
    EXPECT_EQ(reports, 1U);
}

TEST_F(SystemdReminderTimerTest, NoUserManagerToolsAtAllIsReported) {
    const char* previous = std::getenv("PATH");
    // Copied, because the pointer from getenv may no longer be valid once setenv has changed PATH.
    const std::string saved = previous != nullptr ? previous : "";
    Velmo::Testing::TempDir empty;
    // The folder holds no programs, so systemd-run cannot be found at all, unlike the case above
    // where it runs and fails.
    setenv("PATH", empty.Path().c_str(), 1);
    SystemdReminderTimer timer(store, "/tmp/velmo", {"/usr/games/velmo", "--deliver-reminders"});
    Velmo::Engine::LogCapture log;
    timer.Arm(kDue);
    // PATH is put back before the checks, and unset if it was unset, so later tests see the
    // environment they started with.
    if (previous != nullptr) {
        setenv("PATH", saved.c_str(), 1);
    } else {
        unsetenv("PATH");
    }
    EXPECT_TRUE(
        log.Contains(Velmo::Engine::LogLevel::Info, "Reminders are not delivered while the game is closed"));
    EXPECT_FALSE(store.HasKey(SystemdReminderTimer::StoreKey));
}

}  // namespace
