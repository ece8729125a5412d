// The size and hole bounds of a walk, checked before any seed is tried: a bad pair is named as
// such instead of showing up as seeds whose walk fails.
#pragma once

#include "game/levels/IntPair.h"

#include <optional>
#include <string>

class BoardShape {
public:
    // What is wrong with them, or nullopt when a walk can be asked for them.
    static std::optional<std::string> Problem(IntPair size, IntPair holes);
    // For a shape given as --size and --holes: throws CLI::ValidationError naming the flag at fault.
    static void RequireFlags(IntPair size, IntPair holes);
};
