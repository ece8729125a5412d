/*
 * Prints levels and converts lattice types to and from their names through one table.
 */
#include "game/levels/Level.h"

#include <fmt/format.h>

#include <array>

namespace Velmo::Common::LevelDesign {

namespace {
// A name's position is its enum value, so the order here must follow the enum.
constexpr std::array<std::string_view, 5> LatticeTypeNames = {"normal", "daily_puzzle", "easy", "medium",
                                                              "hard"};
}

std::string Level::ToString() const {
    return fmt::format("{0}: {1}, {2}: {3}, {4}: {5}", "seed", seed, "levelIndex", levelIndex,
                       "difficultyIndex", difficultyIndex);
}

bool IsValid(Level::LatticeType type) {
    const auto value = static_cast<std::int32_t>(type);
    return value >= 0 && value < static_cast<std::int32_t>(LatticeTypeNames.size());
}

std::string ToString(Level::LatticeType type) {
    // A value outside the table prints as its number, say 7, which ParseLatticeType does not read
    // back.
    if (!IsValid(type)) return std::to_string(static_cast<std::int32_t>(type));
    return std::string(LatticeTypeNames[static_cast<std::size_t>(type)]);
}

// Names must match exactly, case included; an unknown one gives nullopt.
std::optional<Level::LatticeType> ParseLatticeType(std::string_view name) {
    for (std::size_t i = 0; i < LatticeTypeNames.size(); ++i) {
        if (LatticeTypeNames[i] == name) return static_cast<Level::LatticeType>(i);
    }
    return std::nullopt;
}

}  // namespace Velmo::Common::LevelDesign
