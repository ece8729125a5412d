/*
 * Writes a payment as one line of text, with its date as raw ticks.
 */
#include "features/dailybonus/DailyBonusObtainedData.h"

#include <fmt/format.h>

std::string ToString(const DailyBonusObtainedData& data) {
    return fmt::format("BonusAmount: {0}, NewUserAmount: {1}, Date: {2}", data.bonusAmount,
                       data.newUserAmount, data.date);
}
