// Wakes the game's reminder delivery while the game is closed: one timer per data folder, set for
// the next reminder due.
#pragma once

#include <cstdint>
#include <optional>

namespace Velmo::Platform {

class IReminderTimer {
public:
    virtual ~IReminderTimer() = default;
    // Sets the timer for `due` (UTC ticks), replacing the one set before; none: no timer.
    virtual void Arm(std::optional<std::int64_t> due) = 0;
};

}  // namespace Velmo::Platform
