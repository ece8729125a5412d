// Why the credit balance changed; one bit per value.
#pragma once

#include <string>

namespace Velmo::Common::User {

enum class CreditMovementReason : int {
    RewardedVideo = 2,
    Unlock = 4,
    Progression = 8,
    Hint = 16,
    DailyBonus = 32,
    DailyPuzzle = 64,
};

// The value's name ("Hint"); a value outside the enumeration gives its number.
std::string ToString(CreditMovementReason reason);

}  // namespace Velmo::Common::User
