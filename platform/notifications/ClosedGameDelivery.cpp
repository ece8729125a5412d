/*
 * Shows due reminders on the desktop while the game is closed, and starts the game if the player
 * clicks one. Run checks that there is a saved game and takes the folder's lock, then delivers and
 * saves while holding it; the wait for a click comes after the release. DeliverDue removes what it
 * showed or found expired from the registry and arms the timer for the next reminder.
 */
#include "platform/notifications/ClosedGameDelivery.h"

#include "engine/io/DataFolderLock.h"
#include "engine/log/Log.h"
#include "engine/store/SqliteSettingsStore.h"
#include "game/user/Ticks.h"
#include "platform/notifications/ReminderRegistry.h"
#include "platform/notifications/ReminderWatcher.h"
#include "platform/notifications/SystemdReminderTimer.h"

#include <optional>

namespace Velmo::Platform {

namespace {

using Common::Ticks;
using Engine::Log;

constexpr std::chrono::seconds kSaveWait{2};

}  // namespace

std::vector<unsigned> ClosedGameDelivery::DeliverDue(ReminderRegistry& registry,
                                                     DbusNotificationSender& desktop, IReminderTimer& timer) {
    const auto now = Ticks::UtcNow();
    std::vector<unsigned> shown;
    // The loop walks a copy of its own, because Remove changes the registry on the way.
    const std::vector<PendingReminder> pending = registry.Pending();
    for (const auto& reminder : pending) {
        // Stopping here relies on Pending giving the reminders in order of due time, as does the
        // search for `next` below.
        if (reminder.due > now) break;
        // A reminder that expires exactly at `now` is still shown.
        if (reminder.expires < now) {
            Log::Info("Reminder {} expired before it could be shown", reminder.id);
            registry.Remove(reminder.id);
            continue;
        }
        const auto id = desktop.SendWithAction(ReminderWatcher::DesktopTitle, reminder.Message(), Action);
        // The desktop cannot show it: it and the others due wait for the game.
        if (!id) break;
        Log::Info("Reminder {} is shown on the desktop", reminder.id);
        registry.Remove(reminder.id);
        shown.push_back(*id);
    }
    // With `now` at 100 and reminders due at 90 and 120, the first is shown and the timer is armed
    // for 120. `now` dates from the start of the call, so a reminder that fell due meanwhile still
    // counts as next. With none ahead, `next` stays empty.
    std::optional<std::int64_t> next;
    for (const auto& reminder : registry.Pending())
        if (reminder.due > now) {
            next = reminder.due;
            break;
        }
    timer.Arm(next);
    return shown;
}

int ClosedGameDelivery::Run(const std::filesystem::path& dataDir,
                            const std::vector<std::string>& deliverCommand, const std::function<void()>& play,
                            std::chrono::milliseconds wait) {
    if (!std::filesystem::exists(dataDir / Engine::SqliteSettingsStore::FileName)) {
        Log::Info("Reminders: {} holds no saved game", dataDir.string());
        return 0;
    }
    DbusNotificationSender desktop;
    std::vector<unsigned> shown;
    {
        std::string error;
        // Declared before the store, registry and timer, so these are destroyed before the lock is
        // released.
        const auto lock = Engine::DataFolderLock::Acquire(dataDir, error);
        if (!lock) {
            Log::Info("Reminders: velmo is running on the data folder {} and shows them itself",
                      dataDir.string());
            return 0;
        }
        Engine::SqliteSettingsStore store(dataDir);
        ReminderRegistry registry(store);
        SystemdReminderTimer timer(store, dataDir, deliverCommand);
        shown = DeliverDue(registry, desktop, timer);
        // The removals must reach the disk, or reminders already shown would still be pending in
        // the next run. On failure the run ends with 1 and does not wait for a click.
        if (!store.Flush(kSaveWait)) {
            Log::Error("Reminders: the saved game could not be updated: {}", store.Status().reason);
            return 1;
        }
    }
    // The folder is free again: the game a click starts takes it.
    if (desktop.WaitForAction(shown, wait)) {
        Log::Info("Reminders: the player clicked a reminder, starting the game");
        play();
    }
    return 0;
}

}  // namespace Velmo::Platform
