// Screens level seeds for a board design item: the walk must succeed and the board must pass
// the predicates and the solution count that the item's screening fields ask for. Ranges of
// seeds are screened on several threads with a result that does not depend on their number.
#pragma once

#include "game/levels/Board.h"
#include "game/levels/GameDesignDefinition.h"
#include "game/levels/UInt128.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// Why a seed was turned down, in the order the checks run (cheapest first).
enum class ScreenOutcome {
    accepted,
    walkFailed,
    knownEnd,
    simplePath,
    emptyGroup,
    innerCount,
    tooManySolutions
};
constexpr std::size_t ScreenOutcomeCount = 7;
std::string_view ToString(ScreenOutcome outcome);

struct ScreenResult {
    std::int32_t seed = 0;
    ScreenOutcome outcome = ScreenOutcome::walkFailed;
    // The generated board whenever the walk succeeded.
    std::optional<Board> board;
    // Solutions from the start cell, when the count ran (at most maxSolution + 1).
    std::optional<UInt128> solutions;
};

struct ScreenProgress {
    std::int64_t screened = 0;
    std::int64_t total = 0;
    std::array<std::int64_t, ScreenOutcomeCount> outcomes{};
};

struct ScreenRequest {
    // Seeds from `from` up to `to`, excluded.
    std::int64_t from = 0;
    std::int64_t to = 0;
    int threads = 1;
    // Stop after this many accepted seeds (the first ones in seed order).
    std::optional<std::size_t> maxAccepted;
    // Called on the calling thread now and then while the range is screened.
    std::function<void(const ScreenProgress&)> progress;
};

class SeedScreening {
public:
    static ScreenResult Screen(std::int32_t seed,
                               const Velmo::Common::LevelDesign::GameDesignDefinition::Item& item);

    // The accepted seeds of the request in increasing order. Throws std::invalid_argument for a
    // range outside 32-bit seeds, or an item whose boards the solution counter cannot take.
    static std::vector<ScreenResult> ScreenRange(
        const Velmo::Common::LevelDesign::GameDesignDefinition::Item& item, const ScreenRequest& request);
};
