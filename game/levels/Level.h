// A level of a designer list: the board generator's seed and the indices that place it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmo::Common::LevelDesign {

struct Level {
    // The names are used as text by analytics and the credit ledger: keep their spelling.
    enum class LatticeType : std::int32_t { normal = 0, daily_puzzle = 1, easy = 2, medium = 3, hard = 4 };

    std::int32_t seed = 0;
    std::int32_t levelIndex = 0;
    std::int32_t difficultyIndex = 0;
    LatticeType latticeType = LatticeType::normal;

    bool operator==(const Level&) const = default;

    // "seed: S, levelIndex: I, difficultyIndex: D" (the lattice type is left out).
    std::string ToString() const;
};

// True for the five named values 0 to 4.
bool IsValid(Level::LatticeType type);
// The value's name; a value outside the enumeration gives its number.
std::string ToString(Level::LatticeType type);
std::optional<Level::LatticeType> ParseLatticeType(std::string_view name);

}  // namespace Velmo::Common::LevelDesign
