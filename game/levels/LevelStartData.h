// The level being started or played, as it travels (by value) through the level flow.
#pragma once

#include "game/levels/Level.h"

#include <cstdint>
#include <string>

namespace Velmo::Common::LevelDesign {

struct LevelStartData {
    LevelDesign::Level Level;
    // The "ltk" counter when the record was made: board entries since the last normal completion.
    std::int32_t NbTry = 0;
    bool HasTuto = false;
    // Reported with the end of a game; nothing assigns it.
    std::int32_t Score = 0;
    // Played for practice (a board opened from a shared code, or a completed level replayed from
    // the level list): the level flow keeps its persisted writes (progression, tries, hint reset,
    // rewards) off for it. `PracticeDailyDesign`: its design item is one of the daily-puzzle
    // definition.
    bool Practice = false;
    bool PracticeDailyDesign = false;

    std::int32_t LevelId() const { return Level.seed; }
    std::int32_t LevelIndex() const { return Level.levelIndex; }
    std::int32_t DifficultyIndex() const { return Level.difficultyIndex; }
    LevelDesign::Level::LatticeType LatticeType() const { return Level.latticeType; }

    bool operator==(const LevelStartData&) const = default;

    std::string ToString() const { return Level.ToString(); }
};

}  // namespace Velmo::Common::LevelDesign
