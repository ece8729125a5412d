// Looks for solutions depth-first until more than a cut-off are found or a step budget runs
// out. Open boards too wide to count have their first solutions close together at the end of
// the walk, so "more than N" is known long before a full count could be held in memory.
#pragma once

#include "game/levels/Board.h"
#include "game/levels/IntPair.h"
#include "game/levels/UInt128.h"

#include <cstdint>
#include <optional>

class SolutionSearch {
public:
    struct Result {
        // Solutions found, at most the cut-off + 1.
        UInt128 paths = 0;
        // More than the cut-off were found.
        bool exceeded = false;
        // The whole search ran: paths is then the exact count (or exceeded is set).
        bool finished = false;
    };

    // Same meaning of `start` as SolutionCounter::Count; a start that is not a playable cell, or
    // a board of one cell, leaves the search unfinished. `steps` bounds the moves tried, so the
    // time taken.
    static Result Search(const Board& board, std::optional<IntPair> start, UInt128 cutoff,
                         std::uint64_t steps);
};
