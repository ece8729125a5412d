// The plain depth-first count of a board's solutions, with an explicit stack. Exponential:
// it is the reference the frontier counter is tested against, and a cut-off screen for tiny boards.
#pragma once

#include "game/levels/Board.h"
#include "game/levels/IntPair.h"
#include "game/levels/SolutionCount.h"

#include <cstddef>
#include <optional>

class BacktrackingSolutionCounter {
public:
    static constexpr std::size_t MaxCells = 128;

    // Same meaning as SolutionCounter::Count; throws std::invalid_argument for a start that is
    // not a playable cell or a board of more than MaxCells playable cells.
    static SolutionCount Count(const Board& board, std::optional<IntPair> start,
                               std::optional<UInt128> cutoff = std::nullopt);
};
