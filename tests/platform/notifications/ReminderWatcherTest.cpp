// The desktop's reminders: kept in the settings store across runs, delivered once when due on the
// game's clock (also on the desktop while the window is not focused), dropped past their lifetime.
#include "core/storage/Base64.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/store/MemorySettingsStore.h"
#include "game/user/Ticks.h"
#include "game/user/WallClock.h"
#include "platform/notifications/IDesktopNotificationSender.h"
#include "platform/notifications/IReminderTimer.h"
#include "platform/notifications/ReminderRegistry.h"
#include "platform/notifications/ReminderWatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Engine = Velmo::Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmo::Common::Base64;
using Velmo::Common::Ticks;
using Velmo::Platform::PendingReminder;
using Velmo::Platform::ReminderRegistry;
using Velmo::Platform::ReminderWatcher;
using namespace std::chrono_literals;

// Joins title and body as "title: body", so one string in an expectation covers both.
class RecordingSender final : public Velmo::Platform::IDesktopNotificationSender {
public:
    void Send(std::string_view title, std::string_view body) override {
        sent.push_back(std::string(title) + ": " + std::string(body));
    }
    std::vector<std::string> sent;
};

// Keeps the nullopt calls too, so tests can check how often the timer was set as well as the last
// value it got.
class RecordingTimer final : public Velmo::Platform::IReminderTimer {
public:
    void Arm(std::optional<std::int64_t> due) override { armed.push_back(due); }
    std::vector<std::optional<std::int64_t>> armed;
};

// The game's clock follows the frame loop's virtual time from a fixed morning.
class ReminderTest : public testing::Test {
protected:
    ReminderTest() {
        // Reads the scheduler at the moment of the call, so advancing the loop moves the wall
        // clock by the same amount and no test waits in real time.
        clock.Set([this] { return Morning + loop.GetScheduler().Now(); });
    }

    // Messages go to `delivered` in the order they arrive. The tests declare the registry before
    // the watcher, so the watcher is destroyed first.
    std::unique_ptr<ReminderWatcher> Watch(ReminderRegistry& registry) {
        auto watcher = std::make_unique<ReminderWatcher>(registry, desktop);
        watcher->SetDelivery([this](const std::string& message) { delivered.push_back(message); });
        return watcher;
    }
    // Coarse frames: hours of virtual time pass in a few hundred frames.
    void Advance(std::chrono::minutes time) { loop.Advance(time, 1min); }

    static constexpr auto Morning = std::chrono::sys_days{std::chrono::year{2026} / 12 / 25} + 8h;
    Engine::ApplicationFocus focus;
    Velmo::Common::WallClock clock;
    Engine::FrameLoop loop;
    Engine::MemorySettingsStore store;
    RecordingSender desktop;
    std::vector<std::string> delivered;
};

// Due and expiry times both count from the moment of registration: 5.5 hours is 19800 seconds and
// 101.5 hours is 365400 seconds. Id 1 is registered twice and the later text and delay win. The
// pending list is not in order of registration, as id 1 comes before id 100.
TEST_F(ReminderTest, ARegisteredReminderIsStoredWithItsDueTimeAndSurvivesARestart) {
    ReminderRegistry registry(store);
    registry.Register(Base64::EncodeTo64("come back"), 5.5F, 101.5F, 100);
    registry.Register(Base64::EncodeTo64("first"), 2, 4, 1);
    registry.Register(Base64::EncodeTo64("again"), 3, 4, 1);
    // No frame has run since the registrations, so this is the same instant they were counted
    // from.
    const auto now = Ticks::UtcNow();
    const std::vector<PendingReminder> expected{
        {1, now + 3 * 3600 * Ticks::PerSecond, now + 4 * 3600 * Ticks::PerSecond,
         Base64::EncodeTo64("again")},
        {100, now + 19800 * Ticks::PerSecond, now + 365400 * Ticks::PerSecond,
         Base64::EncodeTo64("come back")}};
    EXPECT_EQ(registry.Pending(), expected);
    // A second registry on the same store stands for the next run of the game.
    EXPECT_EQ(ReminderRegistry(store).Pending(), expected);
    registry.Cancel(1);
    // Cancelling an id that was never registered changes nothing.
    registry.Cancel(42);
    EXPECT_EQ(ReminderRegistry::Read(store), std::vector<PendingReminder>{expected[1]});
}

// Negative, infinite, NaN and overflowing delays throw before anything is stored, so the list
// stays empty.
TEST_F(ReminderTest, DelaysThatNoClockCanHoldAreRefused) {
    ReminderRegistry registry(store);
    for (const float hours :
         {-1.0F, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 1e30F})
        EXPECT_THROW(registry.Register("eA==", hours, 1, 1), std::invalid_argument) << hours;
    EXPECT_THAT(registry.Pending(), IsEmpty());
}

TEST_F(ReminderTest, AStoredListThatCannotBeReadKeepsItsReadableEntries) {
    // Only the first entry is usable. The others lack fields, are not an object, have a due time
    // or an id too large to hold, or a negative due time; each is left out without costing the
    // readable one.
    store.SetString(ReminderRegistry::StoreKey, R"([{"id": 3, "due": 10, "expires": 20, "text": "eA=="},
                                                    {"id": "x"}, 7, {"id": 5, "due": 1e300, "expires": 1, "text": ""},
                                                    {"id": 99999999999, "due": 1, "expires": 2, "text": ""},
                                                    {"id": 6, "due": -1, "expires": 2, "text": ""}])");
    Engine::LogCapture log;
    EXPECT_EQ(ReminderRegistry::Read(store), (std::vector<PendingReminder>{{3, 10, 20, "eA=="}}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "A stored reminder is skipped"));
    // Text that is not JSON at all gives an empty list and a warning of its own, not an exception.
    store.SetString(ReminderRegistry::StoreKey, "{not json");
    EXPECT_THAT(ReminderRegistry::Read(store), IsEmpty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The stored reminders are not a list"));
}

// The frames are one minute long, so the checks fall one minute before and one minute after the
// two-hour due time. The further ten hours pass the four-hour expiry as well, and the count must
// stay at one.
TEST_F(ReminderTest, AReminderIsDeliveredOnceWhenItFallsDueWhileTheGameRuns) {
    ReminderRegistry registry(store);
    auto watcher = Watch(registry);
    registry.Register(Base64::EncodeTo64("Your next puzzle is waiting."), 2, 4, 1);
    Advance(119min);
    EXPECT_THAT(delivered, IsEmpty());
    Advance(2min);
    EXPECT_THAT(delivered, ElementsAre("Your next puzzle is waiting."));
    EXPECT_THAT(registry.Pending(), IsEmpty());
    EXPECT_THAT(desktop.sent, IsEmpty()) << "the window is focused: the banner is enough";
    Advance(10h);
    EXPECT_EQ(delivered.size(), 1U);
}

TEST_F(ReminderTest, AnUnfocusedWindowAlsoGetsADesktopNotification) {
    ReminderRegistry registry(store);
    auto watcher = Watch(registry);
    registry.Register(Base64::EncodeTo64("Free credits are ready."), 1, 4, 100);
    // The focus is set through a static call, so the watcher needs no reference to a window. With
    // the focus gone the reminder goes both ways: to the desktop, with "Velmo" as its title, and
    // to the game's own delivery.
    Engine::ApplicationFocus::SetWindowFocused(false);
    Advance(61min);
    EXPECT_THAT(desktop.sent, ElementsAre("Velmo: Free credits are ready."));
    EXPECT_THAT(delivered, ElementsAre("Free credits are ready."));
}

// Five hours pass between two runs. Reminder 1 was due after one hour and lives for 48, so it is
// shown; reminder 2 expired after three hours, so it is logged and dropped; reminder 3 is due
// after 30 hours and stays stored.
TEST_F(ReminderTest, AReminderDueWhileTheGameWasClosedIsShownOnceAtTheNextStart) {
    {
        ReminderRegistry registry(store);
        registry.Register(Base64::EncodeTo64("missed"), 1, 48, 1);
        registry.Register(Base64::EncodeTo64("expired"), 2, 3, 2);
        registry.Register(Base64::EncodeTo64("later"), 30, 48, 3);
    }
    loop.Advance(5h, 1h);  // the game is closed
    ReminderRegistry registry(store);
    // Must exist before the watcher, whose constructor already sorts out the overdue reminders.
    Engine::LogCapture log;
    ReminderWatcher watcher(registry, desktop);
    // Taken from the store at once, before the game's first registration cancels it.
    EXPECT_EQ(ReminderRegistry::Read(store).size(), 1U);
    // The watcher holds the missed reminder until it has somewhere to deliver it, then hands it
    // over within this call, without a frame.
    watcher.SetDelivery([this](const std::string& message) { delivered.push_back(message); });
    EXPECT_THAT(delivered, ElementsAre("missed"));
    EXPECT_TRUE(log.Contains("Reminder 2 expired"));

    // A further run on the same store finds nothing to repeat, because the missed reminder left
    // the store when it was taken.
    ReminderRegistry nextRun(store);
    ReminderWatcher again(nextRun, desktop);
    again.SetDelivery([this](const std::string& message) { delivered.push_back(message); });
    EXPECT_EQ(delivered.size(), 1U);
}

// The first registration falls due at minute 60, but is replaced at minute 50 and so moves to
// minute 110. Minute 70 is past the old time and must stay silent; minute 115 is past the new one.
TEST_F(ReminderTest, ARegistrationReplacedBeforeItIsDueIsDeliveredAtItsNewTime) {
    ReminderRegistry registry(store);
    auto watcher = Watch(registry);
    registry.Register(Base64::EncodeTo64("one"), 1, 4, 1);
    Advance(50min);
    registry.Cancel(1);
    registry.Register(Base64::EncodeTo64("one"), 1, 4, 1);
    Advance(20min);
    EXPECT_THAT(delivered, IsEmpty());
    Advance(45min);
    EXPECT_THAT(delivered, ElementsAre("one"));
}

TEST_F(ReminderTest, AReturnToTheForegroundDeliversWhatTheClockHasPassed) {
    ReminderRegistry registry(store);
    auto watcher = Watch(registry);
    registry.Register(Base64::EncodeTo64("while away"), 1, 4, 1);
    // The machine slept: the wall clock jumps without frames running.
    clock.Set([this] { return Morning + 2h + loop.GetScheduler().Now(); });
    // No frame is stepped after the jump, so the delivery can come only from the change of focus.
    // The focus has to be lost first for the second call to be a return.
    Engine::ApplicationFocus::SetWindowFocused(false);
    Engine::ApplicationFocus::SetWindowFocused(true);
    EXPECT_THAT(delivered, ElementsAre("while away"));
}

// Registering and cancelling do not set the timer at once. The next frame does it, so a batch of
// changes costs one call, and an empty list arms it with nullopt.
TEST_F(ReminderTest, TheClosedGamesTimerFollowsTheNextReminderOnceARegistrationIsDoneAndAtExit) {
    ReminderRegistry registry(store);
    RecordingTimer timer;
    auto watcher = Watch(registry);
    watcher->SetClosedGameTimer(&timer);
    loop.Step();
    EXPECT_THAT(timer.armed, ElementsAre(std::nullopt));
    // A whole re-registration in one frame sets the timer once, for the earliest reminder.
    registry.Register(Base64::EncodeTo64("later"), 30, 48, 3);
    registry.Register(Base64::EncodeTo64("soon"), 2, 48, 1);
    registry.Cancel(3);
    registry.Register(Base64::EncodeTo64("later"), 30, 48, 3);
    // Still the single call from the first frame: none of the four changes above has reached the
    // timer yet.
    EXPECT_EQ(timer.armed.size(), 1U);
    loop.Step();
    ASSERT_EQ(timer.armed.size(), 2U);
    EXPECT_EQ(timer.armed[1], registry.Pending().front().due);
    EXPECT_EQ(registry.Pending().front().id, 1);
    // Delivered in the game, the next one takes the timer.
    Advance(121min);
    EXPECT_THAT(delivered, ElementsAre("soon"));
    EXPECT_EQ(timer.armed.back(), registry.Pending().front().due);
    // A direct call works without a frame, which is what an exiting game needs. After the cancel
    // below, it passes nullopt although no frame has run in between.
    watcher->ArmClosedGameTimer();
    EXPECT_EQ(timer.armed.back(), registry.Pending().front().due);
    registry.Cancel(3);
    watcher->ArmClosedGameTimer();
    EXPECT_EQ(timer.armed.back(), std::nullopt);
}

}  // namespace
