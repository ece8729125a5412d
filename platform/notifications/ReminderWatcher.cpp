/*
 * Takes due reminders off the front of the registry's list, passes them on, and keeps one
 * scheduler task for the next. Check does the round; construction, regained focus and that task
 * start it, while a change of the registry only leads to Reschedule. The closed game's timer
 * follows the same list through a separate task.
 */
#include "platform/notifications/ReminderWatcher.h"

#include "engine/input/ApplicationFocus.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "game/user/Ticks.h"
#include "platform/notifications/IDesktopNotificationSender.h"
#include "platform/notifications/IReminderTimer.h"
#include "platform/notifications/ReminderRegistry.h"

#include <algorithm>

namespace Velmo::Platform {

namespace {

using Common::Ticks;

Engine::Scheduler& GameScheduler() {
    return Engine::FrameLoop::Current().GetScheduler();
}

}  // namespace

ReminderWatcher::ReminderWatcher(ReminderRegistry& registry, IDesktopNotificationSender& desktop)
    : _registry(registry), _desktop(desktop) {
    _registry.OnChanged([this] { Reschedule(); });
    // Back from a pause, the clock may have passed several due times.
    _focus = Engine::ApplicationFocus::OnChanged([this](bool focused) {
        if (focused) Check();
    });
    Check();
}

ReminderWatcher::~ReminderWatcher() {
    // The registry outlives the watcher, and its listener captures `this`.
    _registry.OnChanged({});
    if (!Engine::FrameLoop::HasCurrent()) return;
    if (_timer) GameScheduler().Cancel(*_timer);
    if (_arming) GameScheduler().Cancel(*_arming);
}

void ReminderWatcher::SetClosedGameTimer(IReminderTimer* timer) {
    _closedGameTimer = timer;
    ArmClosedGameTimerSoon();
}

void ReminderWatcher::ArmClosedGameTimer() {
    if (_arming) GameScheduler().Cancel(*_arming);
    _arming.reset();
    if (_closedGameTimer == nullptr) return;
    const auto& pending = _registry.Pending();
    _closedGameTimer->Arm(pending.empty() ? std::nullopt : std::optional(pending.front().due));
}

void ReminderWatcher::ArmClosedGameTimerSoon() {
    // A task already waiting covers later changes too: five registrations in a row lead to one
    // Arm.
    if (_closedGameTimer == nullptr || _arming) return;
    _arming = GameScheduler().After(Engine::Duration::zero(), [this] {
        _arming.reset();
        ArmClosedGameTimer();
    });
}

void ReminderWatcher::SetDelivery(Delivery delivery) {
    _delivery = std::move(delivery);
    if (!_delivery) return;
    // The list is emptied before the first call, so no message is handed over twice.
    for (const auto& message : std::exchange(_undelivered, {})) _delivery(message);
}

void ReminderWatcher::Check() {
    // Remove triggers the change listener; the flag holds Reschedule back until the loop is done.
    _checking = true;
    const auto now = Ticks::UtcNow();
    while (!_registry.Pending().empty() && _registry.Pending().front().due <= now) {
        // A copy, since Remove takes the entry out of the list while it is still needed.
        const PendingReminder reminder = _registry.Pending().front();
        _registry.Remove(reminder.id);
        // A reminder whose expiry equals `now` is still shown.
        if (reminder.expires < now) {
            Engine::Log::Info("Reminder {} expired before it could be shown", reminder.id);
            continue;
        }
        Deliver(reminder);
    }
    _checking = false;
    Reschedule();
}

void ReminderWatcher::Deliver(const PendingReminder& reminder) {
    const std::string message = reminder.Message();
    Engine::Log::Info("Reminder {} is due", reminder.id);
    if (!Engine::ApplicationFocus::WindowFocused()) _desktop.Send(DesktopTitle, message);
    if (_delivery) {
        _delivery(message);
    } else {
        _undelivered.push_back(message);
    }
}

void ReminderWatcher::Reschedule() {
    if (_checking) return;
    ArmClosedGameTimerSoon();
    auto& scheduler = GameScheduler();
    if (_timer) scheduler.Cancel(*_timer);
    _timer.reset();
    if (_registry.Pending().empty()) return;
    // An overdue reminder gives 0 instead of a negative wait. One due in 25 minutes is reached in
    // waits of 10, 10 and 5, as a Check that finds nothing due just reschedules.
    const auto ticks = std::max<std::int64_t>(0, _registry.Pending().front().due - Ticks::UtcNow());
    const auto wait = std::min<Engine::Duration>(Engine::Duration(ticks / 10), LongestWait);
    _timer = scheduler.After(wait, [this] {
        _timer.reset();
        Check();
    });
}

}  // namespace Velmo::Platform
