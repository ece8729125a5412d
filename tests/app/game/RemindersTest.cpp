// Reminders in the whole game, headless, on a fixed wall clock that follows the frame loop: what
// the game registers with the desktop at start, and the desktop's due reminders on the banner.
#include "core/storage/Base64.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/store/SqliteSettingsStore.h"
#include "game/user/Ticks.h"
#include "game/user/WallClock.h"
#include "platform/notifications/ClosedGameDelivery.h"
#include "platform/notifications/ReminderRegistry.h"
#include "tests/app/game/GameSession.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#ifdef VELMO_HAVE_SD_BUS
#include "tests/platform/notifications/FakeNotificationService.h"
#include "tests/platform/notifications/FakeUserManager.h"
#endif

using namespace Velmo::Engine;
using namespace std::chrono_literals;
using Velmo::Common::Base64;
using Velmo::Common::Ticks;
using Velmo::Platform::PendingReminder;
using Velmo::Platform::ReminderRegistry;

namespace {

constexpr auto Morning = std::chrono::sys_days{std::chrono::year{2026} / 12 / 25} + 8h;
constexpr std::int64_t TicksPerHour = 3600 * Ticks::PerSecond;

// What the desktop held when the game was last closed, in the data folder the game starts on.
class DesktopStore {
protected:
    // `whileClosed` runs on the data folder between the last run and this one.
    DesktopStore(const std::vector<PendingReminder>& stored,
                 const std::function<void(const std::filesystem::path&)>& whileClosed) {
        if (!stored.empty()) Store(stored);
        if (whileClosed) whileClosed(data.Path());
    }

    Velmo::Testing::TempDir data;

private:
    // As the desktop's registry keeps them, due times in the past included.
    void Store(const std::vector<PendingReminder>& stored) {
        SqliteSettingsStore store(data.Path());
        auto list = nlohmann::json::array();
        for (const auto& r : stored)
            list.push_back({{"id", r.id}, {"due", r.due}, {"expires", r.expires}, {"text", r.text}});
        store.SetString(ReminderRegistry::StoreKey, list.dump());
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(store.Flush(5s));
        ASSERT_EQ(ReminderRegistry::Read(store), stored);
    }
};

class ReminderSession : private DesktopStore, public GameSession {
public:
    explicit ReminderSession(const std::vector<PendingReminder>& stored = {},
                             const std::function<void(const std::filesystem::path&)>& whileClosed = {})
        : DesktopStore(stored, whileClosed),
          GameSession({.dataDir = data.Path(), .recipe = {.headless = false}, .clockStart = Morning}) {}

    // Accepts consent and waits for the start screen, leaving no time for the press to play: the
    // cases count the game's time from here.
    bool EnterGameAtOnce() { return AcceptConsent() && ReachStartScreen() != nullptr; }
    std::string Stored(std::string_view key) {
        return Velmo::Common::PlayerPrefsStream::GetInstance().Store().GetString(key);
    }
    std::vector<PendingReminder> Pending() {
        return ReminderRegistry::Read(Velmo::Common::PlayerPrefsStream::GetInstance().Store());
    }
    void Advance(std::chrono::milliseconds time) { runtime.Loop().Advance(time); }
    // Hours of play in coarse frames.
    void Wait(std::chrono::seconds time) { runtime.Loop().Advance(time, 10s); }
};

std::int64_t HoursFromMorning(std::int64_t hours) {
    return Ticks::FromTimePoint(Morning) + hours * TicksPerHour;
}

TEST(Reminders, TheGameRegistersTheConfiguredRemindersOfItsLanguageWithTheDesktop) {
    ReminderSession game;
    ASSERT_TRUE(game.EnterGameAtOnce());
    ASSERT_TRUE(game.StepUntil([&game] { return !game.Stored("LocalNotificationSent").empty(); }));
    // The configured three, then the daily bonus's: the first bonus comes a day after the first start.
    EXPECT_EQ(game.Stored("LocalNotificationSent"), "1,2,3,100,");
    auto pending = game.Pending();
    ASSERT_EQ(pending.size(), 4U);
    std::ranges::sort(pending, {}, [](const auto& reminder) { return reminder.id; });
    for (const auto& [reminder, hours] :
         {std::pair{pending[0], 24}, {pending[1], 72}, {pending[2], 168}, {pending[3], 24}}) {
        // From the moment of registration, a few frames after the morning started.
        EXPECT_GE(reminder.due, HoursFromMorning(hours)) << reminder.id;
        EXPECT_LT(reminder.due, HoursFromMorning(hours) + 60 * Ticks::PerSecond) << reminder.id;
    }
    EXPECT_EQ(pending[0].Message(), "Your next puzzle is waiting. One path, every cell!");
    EXPECT_EQ(pending[3].id, 100);
}

TEST(Reminders, AReminderMissedWhileTheGameWasClosedShowsOnTheBannerAtTheStart) {
    const auto now = Ticks::FromTimePoint(Morning);
    ReminderSession game(
        {{100, now - TicksPerHour, now + 24 * TicksPerHour, Base64::EncodeTo64("Missed bonus")}});
    ASSERT_TRUE(game.EnterGameAtOnce());
    ASSERT_TRUE(game.StepUntil([&game] { return game.Banner() == "Missed bonus"; }));
    game.Advance(6s);
    EXPECT_EQ(game.Banner(), "");
    EXPECT_EQ(game.Stored("LocalNotificationSent"), "1,2,3,100,");
}

TEST(Reminders, AReminderThatFallsDueWhileTheGameRunsShowsOnTheBanner) {
    const auto now = Ticks::FromTimePoint(Morning);
    ReminderSession game(
        {{50, now + 2 * TicksPerHour, now + 4 * TicksPerHour, Base64::EncodeTo64("Come back")}});
    ASSERT_TRUE(game.EnterGameAtOnce());
    game.Wait(1h + 59min + 50s);
    EXPECT_EQ(game.Banner(), "");
    game.Advance(11s);
    EXPECT_EQ(game.Banner(), "Come back");
}

#ifdef VELMO_HAVE_SD_BUS

// The reminder timer's delivery, an hour after the reminder fell due, with the game closed.
std::function<void(const std::filesystem::path&)> DeliveredWhileClosed(int& shown, bool service) {
    return [&shown, service](const std::filesystem::path& data) {
        Velmo::Testing::PrivateBus bus;
        ASSERT_TRUE(bus.Ready());
        std::optional<Velmo::Testing::FakeNotificationService> notifications;
        if (service) notifications.emplace(Velmo::Testing::FakeNotificationService::Answer::Close);
        Velmo::Testing::FakeUserManager manager;
        const Velmo::Common::WallClock clock{[] { return Morning; }};
        Velmo::Platform::ClosedGameDelivery::Run(
            data, {"velmo", "--deliver-reminders"}, [] {}, 60s);
        shown = notifications ? notifications->Calls() : 0;
    };
}

TEST(Reminders, AReminderShownOnTheDesktopWhileTheGameWasClosedIsNotShownAgainInTheGame) {
    if (!std::filesystem::exists(Velmo::Testing::kDaemon)) GTEST_SKIP() << "no dbus-daemon on this machine";
    const auto now = Ticks::FromTimePoint(Morning);
    int shown = 0;
    ReminderSession game(
        {{100, now - TicksPerHour, now + 24 * TicksPerHour, Base64::EncodeTo64("Missed bonus")}},
        DeliveredWhileClosed(shown, true));
    ASSERT_EQ(shown, 1);
    ASSERT_TRUE(game.EnterGameAtOnce());
    EXPECT_FALSE(game.StepUntil([&game] { return game.Banner() == "Missed bonus"; }));
    // The game registered its own reminders again, as on any start.
    EXPECT_EQ(game.Stored("LocalNotificationSent"), "1,2,3,100,");
}

TEST(Reminders, AReminderTheDesktopCouldNotShowWhileTheGameWasClosedShowsOnTheBannerAtTheStart) {
    if (!std::filesystem::exists(Velmo::Testing::kDaemon)) GTEST_SKIP() << "no dbus-daemon on this machine";
    const auto now = Ticks::FromTimePoint(Morning);
    int shown = 0;
    ReminderSession game(
        {{100, now - TicksPerHour, now + 24 * TicksPerHour, Base64::EncodeTo64("Missed bonus")}},
        DeliveredWhileClosed(shown, false));
    ASSERT_TRUE(game.EnterGameAtOnce());
    EXPECT_TRUE(game.StepUntil([&game] { return game.Banner() == "Missed bonus"; }));
}

#endif

}  // namespace
