// The result of counting a board's solutions.
#pragma once

#include "game/levels/UInt128.h"

struct SolutionCount {
    UInt128 paths = 0;
    // More paths than the cut-off: paths is then the cut-off + 1.
    bool exceeded = false;
    // More than 2^128 - 1 paths: paths is then 2^128 - 1.
    bool overflow = false;

    bool operator==(const SolutionCount&) const = default;
};
