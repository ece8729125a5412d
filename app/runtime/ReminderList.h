// `velmo --reminders`: the reminders the desktop holds for the saved game of a data folder, one
// line each: identifier, due time in local time, message.
#pragma once

#include "platform/notifications/PendingReminder.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct ReminderList {
    // Only reads; none, with `error` saying why, when the saved game is there and cannot be read.
    static std::optional<std::vector<Velmo::Platform::PendingReminder>> Read(
        const std::filesystem::path& dataDir, std::string& error);
    static void Print(const std::vector<Velmo::Platform::PendingReminder>& reminders, std::ostream& out);
};
