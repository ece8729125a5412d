// The reminders handed to the device: what is registered and cancelled on each trigger, and the
// identifier list kept under "LocalNotificationSent" after every change.
#include "core/di/Container.h"
#include "core/rx/subjects/BehaviorSubject.h"
#include "core/services/ILocalNotificationPlugin.h"
#include "core/storage/Base64.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/i18n/Localization.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/store/MemorySettingsStore.h"
#include "features/notifications/api/LocalNotificationInstaller.h"
#include "game/config/streams/ILocalNotificationConfigStream.h"
#include "game/daily/IDailyBonusTimeLeft.h"
#include "game/user/IUserLanguageSelectedStream.h"
#include "game/user/Ticks.h"
#include "game/user/WallClock.h"
#include "platform/notifications/ReminderRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace Rx = Velmo::Common::Rx;
namespace DI = Velmo::Common::DI;
namespace Engine = Velmo::Engine;
using Notifications::LocalNotificationSchedule;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmo::Common::Base64;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Common::Ticks;
using namespace std::chrono_literals;

constexpr std::string_view SentKey = "LocalNotificationSent";

// Records every call; refuses the identifiers it is told to.
class RecordingPlugin final : public Velmo::Platform::ILocalNotificationPlugin {
public:
    // The call is recorded before a refusal is raised, so calls lists attempts while texts holds
    // just the accepted ones.
    void Register(const std::string& text, float timing, float ttl, int id) override {
        calls.push_back(fmt::format("register {} {} {}", id, timing, ttl));
        if (refuseRegister.contains(id)) throw std::runtime_error("no channel");
        texts.push_back(text);
    }
    void Cancel(int id) override {
        calls.push_back(fmt::format("cancel {}", id));
        if (refuseCancel.contains(id)) throw std::runtime_error("cancel refused");
    }

    std::vector<std::string> calls;
    std::vector<std::string> texts;
    std::set<int> refuseRegister;
    std::set<int> refuseCancel;
};

// Gives an interface with a single Subscribe method a current value: each new subscriber gets it
// first, then whatever a test pushes through subject.
template <typename Interface, typename T>
class ReplayedStream final : public Interface {
public:
    explicit ReplayedStream(T value) : subject(std::move(value)) {}
    Rx::Disposable Subscribe(Rx::Observer<T> observer) override {
        return subject.Subscribe(std::move(observer));
    }
    Rx::BehaviorSubject<T> subject;
};

using ConfigStream = ReplayedStream<ILocalNotificationConfigStream, LocalNotificationConfig>;
using LanguageStream = ReplayedStream<Velmo::Common::User::IUserLanguageSelectedStream, std::string>;
using DailyStream = ReplayedStream<IDailyBonusTimeLeft, DailyBonusState>;

LocalNotificationSchedule Schedule(int id, float timing, float ttl, const std::string& text) {
    LocalNotificationSchedule schedule;
    schedule.id = id;
    schedule.timing = timing;
    schedule.ttl = ttl;
    // Texts travel encoded; the plugin receives them in that form, and the daily reminder test
    // decodes what it recorded.
    schedule.text = Base64::EncodeTo64(text);
    return schedule;
}

LocalNotificationConfig Config() {
    LocalNotificationConfig config;
    // Languages not set here, French among them, keep an empty schedule. That differs from an
    // unknown language, which falls back to the English list.
    config.en.schedule = {Schedule(1, 24, 48, "en one"), Schedule(2, 72, 96, "en two"),
                          Schedule(3, 168, 192, "en three")};
    config.sp.schedule = {Schedule(7, 12, 24, "sp one")};
    config.de.schedule = {Schedule(4, 6, 12, "de one")};
    return config;
}

// Zero time left stands for a bonus that is available, for which no daily reminder is registered.
DailyBonusState DueIn(std::chrono::milliseconds timeleft) {
    return DailyBonusState{timeleft, {10, 20, 30}, 0};
}

std::filesystem::path Tables() {
    return std::filesystem::path(VELMO_SOURCE_DIR) / "assets" / "i18n";
}

// The scene's reminder bindings over test streams, with or without a daily-bonus stream.
class NotificationWorld {
public:
    NotificationWorld(Velmo::Platform::ILocalNotificationPlugin& plugin, bool withDailyBonus,
                      DailyBonusState daily = DueIn(0ms))
        : _daily(daily) {
        _container.BindInstance(localization);
        _container.Bind<ILocalNotificationConfigStream>().FromInstance(config);
        _container.Bind<Velmo::Common::User::IUserLanguageSelectedStream>().FromInstance(language);
        // Without this binding the daily reminder has no source, and the configured list must
        // still register alone.
        if (withDailyBonus) _container.Bind<IDailyBonusTimeLeft>().FromInstance(_daily);
        _container.Install<Notifications::LocalNotificationInstaller>(plugin);
    }
    // The container is disposed first because what it built works on the streams and the store,
    // members that are destroyed after this body.
    ~NotificationWorld() { _container.Dispose(); }

    // Composes and lets the registration reach the main thread.
    void Start() {
        // Nothing is composed before this call, so a test can still change the language, the
        // stored list or the plugin's refusals.
        _container.Build();
        loop.Step();
    }
    void ReturnFromBackground() {
        // Focus is taken away first so that the second call is a real change.
        Engine::ApplicationFocus::SetWindowFocused(false);
        Engine::ApplicationFocus::SetWindowFocused(true);
        loop.Step();
    }
    void SetDaily(DailyBonusState state) {
        _daily.subject.OnNext(std::move(state));
        loop.Step();
    }
    std::string Sent() const { return store.GetString(SentKey); }

    Engine::ApplicationFocus focus;
    Engine::FrameLoop loop;
    Engine::MemorySettingsStore store;
    Velmo::Common::PlayerPrefsStream prefs{store};
    Engine::Localization localization{Tables()};
    ConfigStream config{Config()};
    LanguageStream language{"en"};

private:
    DailyStream _daily;
    DI::Container _container;
};

TEST(LocalNotifications, FirstRegistrationStoresEveryIdentifierWithItsComma) {
    RecordingPlugin plugin;
    NotificationWorld world(plugin, false);
    world.Start();
    EXPECT_THAT(plugin.calls, ElementsAre("register 1 24 48", "register 2 72 96", "register 3 168 192"));
    EXPECT_EQ(world.Sent(), "1,2,3,");
}

TEST(LocalNotifications, EachReturnFromTheBackgroundCancelsTheStoredSetAndRegistersItAgain) {
    RecordingPlugin plugin;
    NotificationWorld world(plugin, false);
    world.Start();
    // Two rounds show that the stored list is replaced each time: if it were appended to, the
    // second round would cancel six identifiers.
    for (int round = 0; round < 2; ++round) {
        plugin.calls.clear();
        world.ReturnFromBackground();
        EXPECT_THAT(plugin.calls, ElementsAre("cancel 1", "cancel 2", "cancel 3", "register 1 24 48",
                                              "register 2 72 96", "register 3 168 192"));
        EXPECT_EQ(world.Sent(), "1,2,3,");
    }
}

TEST(LocalNotifications, ARestartCancelsWhatThePreviousRunRegistered) {
    RecordingPlugin plugin;
    NotificationWorld world(plugin, false);
    // A list from an earlier run with an unreadable and an empty item: both are skipped, 5 and 6
    // are cancelled, and the new identifiers take their place.
    world.store.SetString(SentKey, "5,x,,6,");
    world.Start();
    EXPECT_THAT(plugin.calls, ElementsAre("cancel 5", "cancel 6", "register 1 24 48", "register 2 72 96",
                                          "register 3 168 192"));
    EXPECT_EQ(world.Sent(), "1,2,3,");
}

TEST(LocalNotifications, TheDailyBonusReminderComesAfterTheConfiguredOnesWhileTheBonusIsAway) {
    RecordingPlugin plugin;
    // Five and a half hours become 5.5, as the timing is in hours; the lifetime is 5.5 + 96 =
    // 101.5. The daily reminder has the fixed identifier 100.
    NotificationWorld world(plugin, true, DueIn(5h + 30min));
    world.Start();
    EXPECT_THAT(plugin.calls, ElementsAre("register 1 24 48", "register 2 72 96", "register 3 168 192",
                                          "register 100 5.5 101.5"));
    EXPECT_EQ(world.Sent(), "1,2,3,100,");
    const auto text = Base64::DecodeFrom64(plugin.texts.back());
    ASSERT_TRUE(text.has_value());
    EXPECT_THAT(*text, ::testing::HasSubstr("velmo"));

    plugin.calls.clear();
    // The bonus is available again, so 100 is cancelled with the rest and not registered a second
    // time.
    world.SetDaily(DueIn(0ms));
    EXPECT_THAT(plugin.calls, ElementsAre("cancel 1", "cancel 2", "cancel 3", "cancel 100",
                                          "register 1 24 48", "register 2 72 96", "register 3 168 192"));
    EXPECT_EQ(world.Sent(), "1,2,3,");
}

TEST(LocalNotifications, TheLanguageChoosesTheListAndAnUnknownOneFallsBackToEnglish) {
    struct Case {
        std::string language;
        std::string sent;
    };
    // es reads the list held in sp, xx is unknown and gets the English one, and fr is known with
    // an empty list, so it registers nothing. A fresh world per case keeps the stored lists apart.
    for (const auto& [language, sent] :
         std::vector<Case>{{"es", "7,"}, {"de", "4,"}, {"xx", "1,2,3,"}, {"fr", ""}}) {
        RecordingPlugin plugin;
        NotificationWorld world(plugin, false);
        world.language.subject.OnNext(language);
        world.Start();
        EXPECT_EQ(world.Sent(), sent) << language;
    }
}

TEST(LocalNotifications, AnEmptyListStillClearsThePreviousSetAndRegistersTheDailyReminder) {
    RecordingPlugin plugin;
    NotificationWorld world(plugin, true, DueIn(2h));
    world.Start();
    plugin.calls.clear();
    // French has no reminders, yet the four stored ones are cancelled and the daily one returns
    // with a lifetime of 2 + 96 = 98.
    world.language.subject.OnNext("fr");
    world.loop.Step();
    EXPECT_THAT(plugin.calls,
                ElementsAre("cancel 1", "cancel 2", "cancel 3", "cancel 100", "register 100 2 98"));
    EXPECT_EQ(world.Sent(), "100,");
}

TEST(LocalNotifications, ARefusedReminderIsLoggedAndLeftOutWhileTheOthersRegister) {
    RecordingPlugin plugin;
    // Identifier 2 fails on its own: 3 still registers after it, and the stored list leaves out 2,
    // which would otherwise be cancelled later without having been registered.
    plugin.refuseRegister = {2};
    NotificationWorld world(plugin, false);
    Engine::LogCapture log;
    world.Start();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "LocalNotificationPlugin.RegisterLocalNotification failed with no channel"));
    EXPECT_EQ(world.Sent(), "1,3,");
}

TEST(LocalNotifications, ARefusedCancellationKeepsTheStoredListAndIsRetriedOnTheNextTrigger) {
    RecordingPlugin plugin;
    NotificationWorld world(plugin, false);
    world.Start();
    plugin.calls.clear();
    // The throw at 2 ends the round: 3 is not cancelled and nothing is registered. Keeping the
    // list whole means that no identifier is forgotten, at the price of cancelling 1 twice.
    plugin.refuseCancel = {2};
    Engine::LogCapture log;
    world.ReturnFromBackground();
    EXPECT_THAT(plugin.calls, ElementsAre("cancel 1", "cancel 2"));
    EXPECT_EQ(world.Sent(), "1,2,3,");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cancel refused"));

    plugin.calls.clear();
    // With the refusal lifted, the next return runs the whole cycle from the kept list.
    plugin.refuseCancel.clear();
    world.ReturnFromBackground();
    EXPECT_THAT(plugin.calls, ElementsAre("cancel 1", "cancel 2", "cancel 3", "register 1 24 48",
                                          "register 2 72 96", "register 3 168 192"));
    EXPECT_EQ(world.Sent(), "1,2,3,");
}

// On the desktop's own registry, the daily reminder falls due when the bonus comes back.
TEST(LocalNotifications, TheDailyBonusReminderIsDueExactlyWhenTheBonusBecomesAvailable) {
    const auto start = std::chrono::sys_days{std::chrono::year{2026} / 12 / 25} + 8h;
    // Nothing below is handed this clock, yet due times are checked against its fixed start, so it
    // must stay alive for the whole loop.
    const Velmo::Common::WallClock clock{[start] { return start; }};
    // As hours these are 5.5, 0.75 and 24, which a float holds exactly, so the due time can be
    // compared for equality.
    for (const std::chrono::minutes timeleft : {5h + 30min, 45min, std::chrono::minutes(24h)}) {
        // A store for the registry, separate from the one in the world that keeps the identifier
        // list; each round creates both anew.
        Engine::MemorySettingsStore device;
        Velmo::Platform::ReminderRegistry registry(device);
        NotificationWorld world(registry, true,
                                DueIn(std::chrono::duration_cast<std::chrono::milliseconds>(timeleft)));
        world.Start();
        const auto& pending = registry.Pending();
        // Three English reminders plus the daily one.
        ASSERT_EQ(pending.size(), 4U);
        // Looked up by identifier, so the test does not depend on the order in which the registry
        // keeps its entries.
        const auto daily = std::ranges::find(pending, 100, &Velmo::Platform::PendingReminder::id);
        ASSERT_NE(daily, pending.end());
        EXPECT_EQ(daily->due, Ticks::FromTimePoint(start + timeleft));
    }
}

}  // namespace
