// The reminder timer as a transient timer of the systemd user manager (`systemd-run --user`),
// which runs the delivery command at the due time. Its unit name is kept in the settings store, so
// whichever run of the game comes next replaces it. Without a user manager, that is logged once
// and the reminders wait for the game to start.
#pragma once

#include "platform/notifications/IReminderTimer.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {
class ISettingsStore;
}

namespace Velmo::Platform {

class SystemdReminderTimer final : public IReminderTimer {
public:
    static constexpr std::string_view StoreKey = "ReminderTimerUnit";

    // `store` must outlive the timer; `dataDir` names the folder the timer is for, and
    // `deliverCommand` is what it runs (program first).
    SystemdReminderTimer(Engine::ISettingsStore& store, const std::filesystem::path& dataDir,
                         std::vector<std::string> deliverCommand);

    void Arm(std::optional<std::int64_t> due) override;

    // The unit of a timer for `due` on the folder `dataDir`, without its ".timer".
    static std::string UnitName(const std::filesystem::path& dataDir, std::int64_t dueSeconds);
    // `seconds` since 1970 as a calendar time of the user manager, in UTC.
    static std::string CalendarTime(std::int64_t seconds);

private:
    void Disarm();
    bool Create(const std::string& unit, std::int64_t seconds);
    void Unavailable(const std::string& reason);

    Engine::ISettingsStore& _store;
    std::filesystem::path _dataDir;
    std::vector<std::string> _deliverCommand;
    // The unit this process set, to leave it alone when the due time has not moved.
    std::string _armed;
    bool _unavailable = false;
};

}  // namespace Velmo::Platform
