// Delivers the desktop's reminders when they fall due on the game's clock: to the game (its
// notification banner) while it runs, and also to the desktop when the window is not focused.
// Reminders that fell due while the game was closed are delivered once, at the start; those
// past their lifetime are dropped. Main thread only.
#pragma once

#include "engine/loop/Scheduler.h"
#include "engine/scene/Signal.h"
#include "platform/notifications/PendingReminder.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Platform {

class IDesktopNotificationSender;
class IReminderTimer;
class ReminderRegistry;

class ReminderWatcher {
public:
    using Delivery = std::function<void(const std::string& message)>;

    // The wall clock can jump (a suspended machine, a changed clock): never wait longer than this
    // before looking again.
    static constexpr std::chrono::minutes LongestWait{10};
    static constexpr std::string_view DesktopTitle = "Velmo";

    // Both must outlive the watcher, which takes the registry's change listener. Due reminders are
    // taken from the registry at once and kept until the game can hear them.
    ReminderWatcher(ReminderRegistry& registry, IDesktopNotificationSender& desktop);
    ~ReminderWatcher();
    ReminderWatcher(const ReminderWatcher&) = delete;
    ReminderWatcher& operator=(const ReminderWatcher&) = delete;

    // Where the game hears reminders, with what fell due before it listened; empty: nowhere.
    void SetDelivery(Delivery delivery);
    // Delivers what is due now and waits for the next one.
    void Check();
    // Keeps `timer` (which must outlive the watcher; null: none) set for the next reminder due, for
    // when the game is closed: a frame after the list changes, so that a whole re-registration sets
    // it once.
    void SetClosedGameTimer(IReminderTimer* timer);
    // Sets the closed game's timer for the next reminder due now: at exit.
    void ArmClosedGameTimer();

private:
    void Deliver(const PendingReminder& reminder);
    void Reschedule();
    void ArmClosedGameTimerSoon();

    ReminderRegistry& _registry;
    IDesktopNotificationSender& _desktop;
    Delivery _delivery;
    std::vector<std::string> _undelivered;
    std::optional<Engine::Scheduler::TaskId> _timer;
    IReminderTimer* _closedGameTimer = nullptr;
    std::optional<Engine::Scheduler::TaskId> _arming;
    Engine::ScopedConnection _focus;
    bool _checking = false;
};

}  // namespace Velmo::Platform
