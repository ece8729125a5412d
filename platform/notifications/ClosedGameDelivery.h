// `velmo --deliver-reminders`, run by the reminder timer while the game is closed: shows the
// reminders now due as desktop notifications whose click plays the game, sets the timer for the
// next one, and waits a while for the click. A reminder shown is gone from the saved game, so the
// game does not show it again; one the desktop could not show waits for the game, as do all of
// them while a game runs on the folder (it delivers them itself).
#pragma once

#include "platform/notifications/DbusNotificationSender.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Velmo::Platform {

class IReminderTimer;
class ReminderRegistry;

class ClosedGameDelivery {
public:
    static constexpr std::string_view Action = "Play";
    // Long enough to read a notification and click it, short enough to leave nothing behind.
    static constexpr std::chrono::seconds ClickWait{60};

    // Shows the due reminders of `registry` through `desktop` and sets `timer` for the next one due;
    // the identifiers the desktop gave the notifications shown.
    static std::vector<unsigned> DeliverDue(ReminderRegistry& registry, DbusNotificationSender& desktop,
                                            IReminderTimer& timer);

    // The whole run on the data folder `dataDir`; `deliverCommand` is what the next timer runs, and
    // `play` starts the game when a notification is clicked within `wait`. The exit code.
    static int Run(const std::filesystem::path& dataDir, const std::vector<std::string>& deliverCommand,
                   const std::function<void()>& play, std::chrono::milliseconds wait = ClickWait);
};

}  // namespace Velmo::Platform
