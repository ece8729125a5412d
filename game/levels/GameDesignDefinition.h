// Designer asset: the board design items that a level list's difficulty indices point into.
#pragma once

#include "game/levels/IntPair.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmo::Common::LevelDesign {

struct GameDesignDefinition {
    struct Item {
        // Level indices the item was designed for; descriptive only.
        IntPair levelIndexBounds;
        // Columns (x) and rows (y).
        IntPair size;
        // Fewest (x) and most (y) holes; the field keeps the asset's spelling.
        IntPair emtpyCellBounds;
        // Screening fields, read only by the level-design tool.
        bool ignoreKnownEnd = false;
        bool ignoreSimplePath = false;
        bool ignoreEmptyCheck = false;
        std::int32_t maxEmptyGroupSize = 0;
        std::int32_t minInnerCount = 0;
        bool ignoreResolutionTest = false;
        std::int32_t maxSolution = 0;

        // Items compare and hash by levelIndexBounds, size and emtpyCellBounds only.
        bool operator==(const Item& other) const;
        std::int32_t Hash() const;
        std::string ToString() const;
        // Member-by-member equality of every field (for round trips of the asset).
        bool SameFields(const Item& other) const;
    };

    std::vector<Item> items;
};

}  // namespace Velmo::Common::LevelDesign
