// Reminders in the whole game, headless, on a fixed wall clock that follows the frame loop: what
// the game registers with the desktop at start, and the desktop's due reminders on the banner.
#include "app/runtime/GameRuntime.h"
#include "app/scenes/game/GameServices.h"
#include "app/scenes/loading/LoadingSceneBuilder.h"
#include "core/storage/Base64.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/GameObject.h"
#include "engine/store/SqliteSettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/flow/ViewConstants.h"
#include "game/user/Ticks.h"
#include "platform/notifications/ReminderRegistry.h"
#include "tests/support/TempDir.h"
#include "ui/ingamenotification/InGameNotificationBannerBuilder.h"
#include "ui/viewmanager/ViewManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace Velmo::Engine;
using namespace std::chrono_literals;
using Velmo::Common::Base64;
using Velmo::Common::Ticks;
using Velmo::Platform::PendingReminder;
using Velmo::Platform::ReminderRegistry;

namespace {

constexpr auto Morning = std::chrono::sys_days{std::chrono::year{2026} / 12 / 25} + 8h;
constexpr std::int64_t TicksPerHour = 3600 * Ticks::PerSecond;

class ReminderSession {
public:
    // `stored` is what the desktop held when the game was last closed.
    explicit ReminderSession(const std::vector<PendingReminder>& stored = {}) {
        Ticks::SetClock([this] { return Morning + (_loop ? _loop->GetScheduler().Now() : Duration{}); });
        if (!stored.empty()) Store(stored);
        _runtime.emplace(_dir.Path());
        _loop = &_runtime->Loop();
        Screen::Configure({1080, 1920, {}, 1, 60});
        EXPECT_TRUE(_runtime->Start());
    }
    ~ReminderSession() {
        _runtime.reset();
        Ticks::SetClock({});
    }

    bool StepUntil(const std::function<bool()>& condition, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            _loop->Step();
        }
        return condition();
    }
    // Accepts consent and waits for the start screen.
    bool EnterGame() {
        GameObject* accept = nullptr;
        if (!StepUntil([&] {
                accept = _runtime->Scenes().Active().Find(LoadingSceneBuilder::AcceptPath);
                return accept != nullptr && accept->ActiveInHierarchy() &&
                       InputDispatcher::Raycast(Middle(*accept));
            }))
            return false;
        _runtime->Input().Enqueue(InputEvent::PointerDown(0, Middle(*accept)));
        _runtime->Input().Enqueue(InputEvent::PointerUp(0, Middle(*accept)));
        return StepUntil([this] {
            return _runtime->Game() != nullptr &&
                   _runtime->Game()->viewManager->CurrentView() == ViewConstants::Splash;
        });
    }
    // The banner's text while its canvas shows; empty otherwise.
    std::string Banner() {
        GameObject* root =
            _runtime->Scenes().Active().Find(InGameNotification::InGameNotificationBannerBuilder::ObjectName);
        if (root == nullptr || !root->GetComponent<Canvas>()->Enabled()) return {};
        return root->GetComponentsInChildren<Label>().front()->Text();
    }
    std::string Stored(std::string_view key) {
        return Velmo::Common::PlayerPrefsStream::GetInstance().Store().GetString(key);
    }
    std::vector<PendingReminder> Pending() {
        return ReminderRegistry::Read(Velmo::Common::PlayerPrefsStream::GetInstance().Store());
    }
    void Advance(std::chrono::milliseconds time) { _loop->Advance(time); }
    // Hours of play in coarse frames.
    void Wait(std::chrono::seconds time) { _loop->Advance(time, 10s); }

private:
    static Vector2 Middle(GameObject& object) {
        const auto corners = object.GetComponent<RectTransform>()->ScreenCorners();
        return (corners[0] + corners[2]) / 2;
    }
    // As the desktop's registry keeps them, due times in the past included.
    void Store(const std::vector<PendingReminder>& stored) {
        SqliteSettingsStore store(_dir.Path());
        auto list = nlohmann::json::array();
        for (const auto& r : stored)
            list.push_back({{"id", r.id}, {"due", r.due}, {"expires", r.expires}, {"text", r.text}});
        store.SetString(ReminderRegistry::StoreKey, list.dump());
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(store.Flush(5s));
        ASSERT_EQ(ReminderRegistry::Read(store), stored);
    }

    Velmo::Testing::TempDir _dir;
    std::optional<GameRuntime> _runtime;
    FrameLoop* _loop = nullptr;
};

std::int64_t HoursFromMorning(std::int64_t hours) {
    return Ticks::FromTimePoint(Morning) + hours * TicksPerHour;
}

TEST(Reminders, TheGameRegistersTheConfiguredRemindersOfItsLanguageWithTheDesktop) {
    ReminderSession game;
    ASSERT_TRUE(game.EnterGame());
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
    ASSERT_TRUE(game.EnterGame());
    ASSERT_TRUE(game.StepUntil([&game] { return game.Banner() == "Missed bonus"; }));
    game.Advance(6s);
    EXPECT_EQ(game.Banner(), "");
    EXPECT_EQ(game.Stored("LocalNotificationSent"), "1,2,3,100,");
}

TEST(Reminders, AReminderThatFallsDueWhileTheGameRunsShowsOnTheBanner) {
    const auto now = Ticks::FromTimePoint(Morning);
    ReminderSession game(
        {{50, now + 2 * TicksPerHour, now + 4 * TicksPerHour, Base64::EncodeTo64("Come back")}});
    ASSERT_TRUE(game.EnterGame());
    game.Wait(1h + 59min + 50s);
    EXPECT_EQ(game.Banner(), "");
    game.Advance(11s);
    EXPECT_EQ(game.Banner(), "Come back");
}

}  // namespace
