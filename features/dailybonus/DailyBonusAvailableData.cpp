/*
 * Looks up what the offered step pays, and writes the value as text.
 */
#include "features/dailybonus/DailyBonusAvailableData.h"

#include <fmt/format.h>

// Gives 0 when unavailable or out of range, which DailyBonusAvailable uses to withhold the offer.
int DailyBonusAvailableData::Amount() const {
    if (!available || lastWonBonus < 0 || lastWonBonus >= static_cast<int>(amounts.size())) return 0;
    return amounts[static_cast<std::size_t>(lastWonBonus)];
}

std::string ToString(const DailyBonusAvailableData& data) {
    if (data.available)
        return fmt::format("LastWonBonus: {0}, Amount: {1}", data.lastWonBonus, data.Amount());
    return fmt::format("Not Available, LastWonBonus: {0}", data.lastWonBonus);
}
