// Verifies the invariants that the game relies on but never checks while playing: list
// positions, design indices, the 99-cell bound, and that every seed generates its board.
#pragma once

#include "game/levels/LevelAssetSet.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Velmo::Common::LevelDesign {

class LevelAssetCheck {
public:
    struct Options {
        // Path cells the board scene can lay out.
        std::int32_t cellPool = 99;
        // Also screen every level again with its item's screening fields.
        bool screen = false;
    };

    // The first broken invariant, naming the file and the entry; nullopt when all hold.
    static std::optional<std::string> FirstProblem(const LevelAssetSet& assets, const Options& options);
};

}  // namespace Velmo::Common::LevelDesign
