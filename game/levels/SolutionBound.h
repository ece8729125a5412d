// An upper bound on a board's number of solutions, far cheaper than the count: it says how many
// residues an exact count needs. It counts the ways to give every playable cell one or two path
// edges with exactly two cells at one (the start one of them, when there is a start): each path
// through every cell is one of these, and so are the same with loops beside a path, which on a
// square grid add only about 0.07 bits per cell.
#pragma once

#include "game/levels/Board.h"
#include "game/levels/IntPair.h"

#include <optional>

class SolutionBound {
public:
    // Widest narrower side counted that way (a state per set of open edges); wider boards get
    // the plain bound of four then three ways on from each cell.
    static constexpr int MaxExactWidth = 18;

    // The fewest bits that hold the number of paths (as SolutionCounter::Count means them):
    // the count is below 2^Bits.
    static int Bits(const Board& board, std::optional<IntPair> start);
};
