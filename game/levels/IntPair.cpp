/*
 * Hashes and prints an integer pair; the hash is computed unsigned so that overflow wraps.
 */
#include "game/levels/IntPair.h"

#include <fmt/format.h>

std::int32_t IntPair::Hash() const {
    const auto h = static_cast<std::uint32_t>(x) * 31U + static_cast<std::uint32_t>(y);
    return static_cast<std::int32_t>(h);
}

std::string IntPair::ToString() const {
    return fmt::format("({}, {})", x, y);
}
