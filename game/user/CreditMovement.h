// One change of the credit balance, as the ledger announces it.
#pragma once

#include "game/user/CreditMovementReason.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Velmo::Common::User {

struct CreditMovement {
    // Positive for income, negative for spending.
    int amount = 0;
    CreditMovementReason reason = CreditMovementReason::Progression;
    // Empty for rewards, the rewarded-ad source for videos, the level identifier for hints.
    std::string objectId;
    // The balance after the change.
    int newStock = 0;
    // For hint spending; 0 otherwise.
    int levelIndex = 0;
    int difficultyIndex = 0;
    // The level's lattice type name for hint spending; absent otherwise.
    std::optional<std::string> latticeType;
    // When the balance changed, in UTC ticks: the ledger announces a movement only once the balance
    // is durable, which may be frames later.
    std::int64_t utcTicks = 0;

    // "amount: 5, reason: Progression"
    std::string ToString() const;

    bool operator==(const CreditMovement&) const = default;
};

}  // namespace Velmo::Common::User
