/*
 * Formats the state on one line, in whole minutes: 90 seconds left reads as 1min, and two amounts
 * as 10,20.
 */
#include "features/dailybonus/DailyBonusStateText.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>

std::string ToString(const DailyBonusState& state) {
    return fmt::format("Timeleft: {0}min, Amounts: {1}, LastWonBonus: {2}",
                       std::chrono::duration_cast<std::chrono::minutes>(state.timeleft).count(),
                       fmt::join(state.amounts, ","), state.lastWonBonus);
}
