// Whether a daily bonus can be claimed now, and which step of the cycle it is. The nothing-available
// value is the default one.
#pragma once

#include <string>
#include <vector>

struct DailyBonusAvailableData {
    std::vector<int> amounts;
    // When available, the index of the step to claim now.
    int lastWonBonus = 0;
    bool available = false;

    int Amount() const;
    bool operator==(const DailyBonusAvailableData&) const = default;
};

std::string ToString(const DailyBonusAvailableData& data);
