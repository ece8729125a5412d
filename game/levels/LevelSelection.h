// How player state maps onto level data: the level for a progression or a daily-puzzle
// identifier, and the board design item of a level.
#pragma once

#include "game/levels/GameDesign.h"
#include "game/levels/GameDesignDefinition.h"
#include "game/levels/LevelCode.h"
#include "game/levels/LevelStartData.h"

#include <cstdint>

namespace Velmo::Common::LevelDesign {

class LevelSelection {
public:
    // The main level at `progression`, clamped into the list (a player past its end replays the
    // last level). `levelTries` is the stored "ltk" counter (0 when absent). Throws
    // std::out_of_range when the list is empty.
    static LevelStartData NormalLevel(const GameDesign& main, std::int32_t progression,
                                      std::int32_t levelTries);

    // The daily level for identifier n: position n modulo the list length, taken non-negative so
    // that a negative identifier still lands in the list. Throws std::out_of_range when empty.
    static LevelStartData DailyLevel(const GameDesign& daily, std::int32_t dailyPuzzleId);

    // The practice level of a shared code: an `easy` level (so completing it advances nothing)
    // marked Practice. Throws std::out_of_range when the code's design item is not in its definition.
    static LevelStartData PracticeLevel(const LevelCodeData& code, const GameDesignDefinition& main,
                                        const GameDesignDefinition& daily);

    // The "DailyPuzzle" definition for daily_puzzle levels, the "gameDesign" one for the other
    // four kinds. Throws std::out_of_range for a lattice type outside the enumeration.
    static const GameDesignDefinition& Definition(Level::LatticeType type, const GameDesignDefinition& main,
                                                  const GameDesignDefinition& daily);

    // items[DifficultyIndex] of the definition chosen by the level's own lattice type (or, for a
    // practice level, by the definition its code named). Throws
    // std::out_of_range for a bad lattice type or a difficulty index outside the items.
    static const GameDesignDefinition::Item& BoardDesignItem(const LevelStartData& data,
                                                             const GameDesignDefinition& main,
                                                             const GameDesignDefinition& daily);
};

}  // namespace Velmo::Common::LevelDesign
