/*
 * Turns a reason into text by matching single values, not by testing bits.
 */
#include "game/user/CreditMovementReason.h"

namespace Velmo::Common::User {

std::string ToString(CreditMovementReason reason) {
    switch (reason) {
        case CreditMovementReason::RewardedVideo:
            return "RewardedVideo";
        case CreditMovementReason::Unlock:
            return "Unlock";
        case CreditMovementReason::Progression:
            return "Progression";
        case CreditMovementReason::Hint:
            return "Hint";
        case CreditMovementReason::DailyBonus:
            return "DailyBonus";
        case CreditMovementReason::DailyPuzzle:
            return "DailyPuzzle";
    }
    // Reached when no case matches: a combination such as Unlock and Hint (4 + 16) gives "20".
    return std::to_string(static_cast<int>(reason));
}

}  // namespace Velmo::Common::User
