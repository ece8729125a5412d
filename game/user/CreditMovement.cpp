/*
 * Formats a credit movement for display, showing its amount and reason but no other field.
 */
#include "game/user/CreditMovement.h"

#include <fmt/format.h>

namespace Velmo::Common::User {

std::string CreditMovement::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}", "amount", amount, "reason", User::ToString(reason));
}

}  // namespace Velmo::Common::User
