// `velmo --deliver-reminders` on a data folder, against a fake notification service on a private
// session bus and fake user manager tools: what the notification says and offers, a click that
// starts the game, the timer set for the next reminder, and what is left for the game to show.
#include "core/storage/Base64.h"
#include "engine/io/DataFolderLock.h"
#include "engine/log/Log.h"
#include "engine/store/SqliteSettingsStore.h"
#include "game/user/Ticks.h"
#include "platform/notifications/ClosedGameDelivery.h"
#include "platform/notifications/ReminderRegistry.h"
#include "platform/notifications/SystemdReminderTimer.h"
#include "tests/platform/notifications/FakeUserManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#ifdef VELMO_HAVE_SD_BUS

#include "tests/platform/notifications/FakeNotificationService.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmo::Common::Base64;
using Velmo::Common::Ticks;
using Velmo::Engine::SqliteSettingsStore;
using Velmo::Platform::ClosedGameDelivery;
using Velmo::Platform::PendingReminder;
using Velmo::Platform::ReminderRegistry;
using Velmo::Platform::SystemdReminderTimer;
using Velmo::Testing::FakeNotificationService;
using Velmo::Testing::FakeUserManager;
using Velmo::Testing::PrivateBus;
using namespace std::chrono_literals;

constexpr std::int64_t kHour = 3600 * Ticks::PerSecond;
// Only the player's click or the service's closing ends the wait in these cases: far longer than
// either takes.
constexpr std::chrono::milliseconds kWait = 60s;

// A data folder whose game, closed, holds a reminder due an hour ago, one due tomorrow and one
// past its lifetime.
class ClosedGame : public testing::Test {
protected:
    ClosedGame() {
        SqliteSettingsStore store(data.Path());
        auto list = nlohmann::json::array();
        for (const auto& r : Stored())
            list.push_back({{"id", r.id}, {"due", r.due}, {"expires", r.expires}, {"text", r.text}});
        store.SetString(ReminderRegistry::StoreKey, list.dump());
        store.Save();
        EXPECT_TRUE(store.Flush(5s));
    }

    std::vector<PendingReminder> Stored() const {
        return {{3, now - 48 * kHour, now - kHour, Base64::EncodeTo64("Too late")},
                {100, now - kHour, now + 95 * kHour, Base64::EncodeTo64("Your daily bonus is waiting!")},
                {1, now + 24 * kHour, now + 48 * kHour, Base64::EncodeTo64("Tomorrow")}};
    }
    std::vector<int> PendingIds() const {
        const SqliteSettingsStore store(data.Path());
        std::vector<int> ids;
        for (const auto& reminder : ReminderRegistry::Read(store)) ids.push_back(reminder.id);
        return ids;
    }
    int Deliver() {
        return ClosedGameDelivery::Run(
            data.Path(), {"/usr/games/velmo", "--deliver-reminders"}, [this] { ++played; }, kWait);
    }

    const std::int64_t now = Ticks::UtcNow();
    Velmo::Testing::TempDir data;
    FakeUserManager manager;
    int played = 0;
};

TEST_F(ClosedGame, TheDueReminderIsAVelmoNotificationWhoseClickPlaysAndTheNextOneGetsTheTimer) {
    if (!std::filesystem::exists(Velmo::Testing::kDaemon)) GTEST_SKIP() << "no dbus-daemon on this machine";
    PrivateBus bus;
    ASSERT_TRUE(bus.Ready());
    FakeNotificationService service(FakeNotificationService::Answer::Click);
    ASSERT_TRUE(service.Ready());
    EXPECT_EQ(Deliver(), 0);
    EXPECT_EQ(service.Calls(), 1);
    EXPECT_THAT(service.Shown(), ElementsAre("Velmo", "velmo", "Velmo", "Your daily bonus is waiting!",
                                             "actions=default,Play", "desktop-entry=app.velmo.puzzle"));
    EXPECT_EQ(played, 1);
    // Shown and expired are gone; tomorrow's waits, with the timer set for it.
    EXPECT_THAT(PendingIds(), ElementsAre(1));
    const auto runs = manager.Calls("systemd-run");
    ASSERT_EQ(runs.size(), 1U);
    const auto tomorrow = (now + 24 * kHour - Ticks::UnixEpoch + Ticks::PerSecond - 1) / Ticks::PerSecond;
    EXPECT_THAT(runs[0], Contains("--on-calendar=" + SystemdReminderTimer::CalendarTime(tomorrow)));
    EXPECT_THAT(std::vector(runs[0].end() - 2, runs[0].end()),
                ElementsAre("/usr/games/velmo", "--deliver-reminders"));
}

TEST_F(ClosedGame, ANotificationClosedUnclickedEndsTheWaitWithoutPlaying) {
    if (!std::filesystem::exists(Velmo::Testing::kDaemon)) GTEST_SKIP() << "no dbus-daemon on this machine";
    PrivateBus bus;
    ASSERT_TRUE(bus.Ready());
    FakeNotificationService service(FakeNotificationService::Answer::Close);
    ASSERT_TRUE(service.Ready());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Deliver(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kWait);
    EXPECT_EQ(service.Calls(), 1);
    EXPECT_EQ(played, 0);
    EXPECT_THAT(PendingIds(), ElementsAre(1));
}

TEST_F(ClosedGame, WithoutANotificationServiceTheRemindersWaitForTheGame) {
    if (!std::filesystem::exists(Velmo::Testing::kDaemon)) GTEST_SKIP() << "no dbus-daemon on this machine";
    PrivateBus bus;
    ASSERT_TRUE(bus.Ready());
    Velmo::Engine::LogCapture log;
    EXPECT_EQ(Deliver(), 0);
    EXPECT_TRUE(log.Contains(Velmo::Engine::LogLevel::Info, "Desktop notifications are not shown"));
    EXPECT_EQ(played, 0);
    EXPECT_THAT(PendingIds(), ElementsAre(100, 1));
    // The next timer is for what is still to come, not for the reminder the game will show.
    const auto runs = manager.Calls("systemd-run");
    ASSERT_EQ(runs.size(), 1U);
    const auto tomorrow = (now + 24 * kHour - Ticks::UnixEpoch + Ticks::PerSecond - 1) / Ticks::PerSecond;
    EXPECT_THAT(runs[0], Contains("--on-calendar=" + SystemdReminderTimer::CalendarTime(tomorrow)));
}

TEST_F(ClosedGame, ARunningGameKeepsItsRemindersToItself) {
    if (!std::filesystem::exists(Velmo::Testing::kDaemon)) GTEST_SKIP() << "no dbus-daemon on this machine";
    PrivateBus bus;
    ASSERT_TRUE(bus.Ready());
    FakeNotificationService service(FakeNotificationService::Answer::Click);
    ASSERT_TRUE(service.Ready());
    std::string error;
    const auto game = Velmo::Engine::DataFolderLock::Acquire(data.Path(), error);
    ASSERT_TRUE(game) << error;
    EXPECT_EQ(Deliver(), 0);
    EXPECT_EQ(service.Calls(), 0);
    EXPECT_THAT(manager.Calls("systemd-run"), IsEmpty());
    EXPECT_THAT(PendingIds(), ElementsAre(3, 100, 1));
}

}  // namespace

#endif
