// Designer asset: an ordered level list (the main progression, or the daily puzzles).
#pragma once

#include "game/levels/Level.h"

#include <vector>

namespace Velmo::Common::LevelDesign {

struct GameDesign {
    std::vector<Level> levels;

    bool operator==(const GameDesign&) const = default;
};

}  // namespace Velmo::Common::LevelDesign
