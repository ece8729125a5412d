// `velmo --reminders`: the reminders the desktop holds for the saved game of a data folder, one
// line each: identifier, due time in local time, message.
#pragma once

#include "platform/notifications/PendingReminder.h"

#include <filesystem>
#include <ostream>
#include <vector>

struct ReminderList {
    static std::vector<Velmo::Platform::PendingReminder> Read(const std::filesystem::path& dataDir);
    static void Print(const std::vector<Velmo::Platform::PendingReminder>& reminders, std::ostream& out);
};
