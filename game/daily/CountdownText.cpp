/*
 * Turns a tick count into whole hours, minutes and seconds and passes them, in that order, to a
 * localised format.
 */
#include "game/daily/CountdownText.h"

#include "engine/i18n/Localization.h"
#include "game/user/Ticks.h"

#include <algorithm>

namespace Velmo::Common {

std::string CountdownText::Format(const Engine::Localization& localization, std::string_view term,
                                  std::int64_t ticksLeft) {
    const std::int64_t seconds = std::max<std::int64_t>(ticksLeft, 0) / Ticks::PerSecond;
    // For 90061 seconds, 25 whole hours wrap to 1, and the minutes and seconds are 1 and 1.
    const int hours = static_cast<int>((seconds / 3600) % 24);
    const int minutes = static_cast<int>((seconds / 60) % 60);
    const int secondsOfMinute = static_cast<int>(seconds % 60);
    return localization.Format(term, hours, minutes, secondsOfMinute);
}

}  // namespace Velmo::Common
