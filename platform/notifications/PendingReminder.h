// One reminder the desktop keeps for the game: when it falls due, until when it may still be
// shown (both UTC ticks), and its message in the Base64 form the game handed over.
#pragma once

#include <cstdint>
#include <string>

namespace Velmo::Platform {

struct PendingReminder {
    int id = 0;
    std::int64_t due = 0;
    std::int64_t expires = 0;
    std::string text;

    // The message as the player reads it; the handed text itself when it is not Base64.
    std::string Message() const;
    bool operator==(const PendingReminder&) const = default;
};

}  // namespace Velmo::Platform
