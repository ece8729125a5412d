/*
 * Checks the size before the holes and words the first problem found as a message for the user.
 */
#include "tools/levels/BoardShape.h"

#include "game/levels/BoardGeneration.h"

#include <fmt/format.h>

#include <cstdint>

std::optional<std::string> BoardShape::Problem(IntPair size, IntPair holes) {
    // Widened before multiplying, since a size such as 65536x65536 would overflow 32 bits and
    // could pass the limit.
    if (size.x < 1 || size.y < 1 ||
        static_cast<std::int64_t>(size.x) * size.y > BoardGeneration::MaxGridCells) {
        return fmt::format("size {1}x{2}: a board needs 1 to {0} cells", BoardGeneration::MaxGridCells,
                           size.x, size.y);
    }
    if (holes.x < 0 || holes.x > holes.y) {
        return fmt::format("holes {},{}: invalid range (the fewest must be 0 to the most)", holes.x, holes.y);
    }
    return std::nullopt;
}
