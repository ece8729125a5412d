#include "app/runtime/ReminderList.h"

#include "engine/store/SqliteSettingsStore.h"
#include "game/user/Ticks.h"
#include "platform/notifications/ReminderRegistry.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

using Velmo::Common::Ticks;
using Velmo::Platform::PendingReminder;

std::optional<std::vector<PendingReminder>> ReminderList::Read(const std::filesystem::path& dataDir,
                                                               std::string& error) {
    const Velmo::Engine::SqliteSettingsStore store(dataDir, Velmo::Engine::SqliteSettingsStore::ReadOnly{});
    // A folder without a saved game holds no reminders, and is left without one.
    if (!store.FoundFile()) return std::vector<PendingReminder>{};
    if (!store.IsOnDisk()) {
        error = store.Status().reason;
        return std::nullopt;
    }
    return Velmo::Platform::ReminderRegistry::Read(store);
}

void ReminderList::Print(const std::vector<PendingReminder>& reminders, std::ostream& out) {
    if (reminders.empty()) out << "no pending reminders\n";
    for (const auto& reminder : reminders) {
        // Through the C library's calendar: the clock's own time points cannot hold every date a
        // tick count can.
        const auto local = Ticks::ToLocal(reminder.due) - Ticks::UnixEpoch;
        const auto seconds =
            static_cast<std::time_t>(local / Ticks::PerSecond - (local % Ticks::PerSecond < 0 ? 1 : 0));
        std::tm due{};
        gmtime_r(&seconds, &due);
        out << fmt::format("{} {:%Y-%m-%d %H:%M:%S} {}\n", reminder.id, due, reminder.Message());
    }
}
