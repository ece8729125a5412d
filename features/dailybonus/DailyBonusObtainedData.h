// One paid daily bonus: what it paid, the balance it left and the claim time stored for it
// (local-time ticks).
#pragma once

#include <cstdint>
#include <string>

struct DailyBonusObtainedData {
    int bonusAmount = 0;
    int newUserAmount = 0;
    std::int64_t date = 0;

    int OldUserAmount() const { return newUserAmount - bonusAmount; }
    bool operator==(const DailyBonusObtainedData&) const = default;
};

std::string ToString(const DailyBonusObtainedData& data);
