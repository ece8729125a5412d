/*
 * Checks that a board's size and hole range can be asked of the generator, either returning the
 * problem as text or throwing it as a flag error. Both forms test the same bounds, so a change to
 * one belongs in the other.
 */
#include "tools/levels/BoardShape.h"

#include "game/levels/BoardGeneration.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <cstdint>

std::optional<std::string> BoardShape::Problem(IntPair size, IntPair holes) {
    // Multiplied in 64 bits, since 65536x65536 would overflow an int and could slip under the
    // limit.
    if (size.x < 1 || size.y < 1 ||
        static_cast<std::int64_t>(size.x) * size.y > BoardGeneration::MaxGridCells) {
        return fmt::format("size {1}x{2}: a board needs 1 to {0} cells", BoardGeneration::MaxGridCells,
                           size.x, size.y);
    }
    // Equal bounds such as 2,2 pass and ask for exactly that many.
    if (holes.x < 0 || holes.x > holes.y) {
        return fmt::format("holes {},{}: invalid range (the fewest must be 0 to the most)", holes.x, holes.y);
    }
    return std::nullopt;
}

void BoardShape::RequireFlags(IntPair size, IntPair holes) {
    if (size.x < 1 || size.y < 1 ||
        static_cast<std::int64_t>(size.x) * size.y > BoardGeneration::MaxGridCells)
        throw CLI::ValidationError("--size", fmt::format("wants 1 to {} cells, got '{}x{}'",
                                                         BoardGeneration::MaxGridCells, size.x, size.y));
    if (holes.x < 0 || holes.x > holes.y)
        throw CLI::ValidationError(
            "--holes",
            fmt::format("wants the fewest holes from 0 to the most, got '{},{}'", holes.x, holes.y));
}
