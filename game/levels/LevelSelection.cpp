/*
 * Turns a progression, a daily identifier or a shared code into start data, and finds the design
 * item for a level's board. Numbers from player state are brought into the list's range, while an
 * empty list, an unknown type or a bad item index throws. Definitions and items are returned by
 * reference, so the caller's definitions must outlive them.
 */
#include "game/levels/LevelSelection.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Velmo::Common::LevelDesign {

LevelStartData LevelSelection::NormalLevel(const GameDesign& main, std::int32_t progression,
                                           std::int32_t levelTries) {
    if (main.levels.empty()) throw std::out_of_range("the main level list is empty");
    const auto last = static_cast<std::int64_t>(main.levels.size()) - 1;
    // With 200 levels, progression 250 gives 199 and -3 gives 0.
    const auto index = std::clamp<std::int64_t>(progression, 0, last);
    LevelStartData data;
    data.Level = main.levels[static_cast<std::size_t>(index)];
    data.HasTuto = data.Level.levelIndex == 0;
    data.NbTry = levelTries;
    return data;
}

LevelStartData LevelSelection::DailyLevel(const GameDesign& daily, std::int32_t dailyPuzzleId) {
    if (daily.levels.empty()) throw std::out_of_range("the daily level list is empty");
    const auto count = static_cast<std::int64_t>(daily.levels.size());
    // The remainder takes the sign of the identifier, hence the second step: with 7 levels, -1
    // gives -1, then 6; 9 gives 2, then 9, then 2 again.
    const auto index = ((dailyPuzzleId % count) + count) % count;
    LevelStartData data;
    data.Level = daily.levels[static_cast<std::size_t>(index)];
    return data;
}

const GameDesignDefinition& LevelSelection::Definition(Level::LatticeType type,
                                                       const GameDesignDefinition& main,
                                                       const GameDesignDefinition& daily) {
    // Without this test an unknown value would quietly get the main definition.
    if (!IsValid(type)) {
        throw std::out_of_range(
            fmt::format("lattice type {} is out of range", static_cast<std::int32_t>(type)));
    }
    return type == Level::LatticeType::daily_puzzle ? daily : main;
}

LevelStartData LevelSelection::PracticeLevel(const LevelCodeData& code, const GameDesignDefinition& main,
                                             const GameDesignDefinition& daily) {
    LevelStartData data;
    // The level index 0 is only a filler here: HasTuto is not set from it, as NormalLevel would
    // do.
    data.Level = {code.seed, 0, code.difficultyIndex, Level::LatticeType::easy};
    data.Practice = true;
    // Has to be set before the BoardDesignItem call below, which reads it. That call is made for
    // its exception alone, so a code with a bad item fails here and not when the board is built.
    data.PracticeDailyDesign = code.list == LevelCodeData::List::daily;
    (void)BoardDesignItem(data, main, daily);
    return data;
}

const GameDesignDefinition::Item& LevelSelection::BoardDesignItem(const LevelStartData& data,
                                                                  const GameDesignDefinition& main,
                                                                  const GameDesignDefinition& daily) {
    // A practice level is always of type easy, which would lead to the main definition, so the
    // flag overrides the type. Without Practice the flag has no effect.
    const auto& definition =
        data.Practice && data.PracticeDailyDesign ? daily : Definition(data.LatticeType(), main, daily);
    const auto index = data.DifficultyIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= definition.items.size()) {
        throw std::out_of_range(fmt::format("difficulty index {} is outside the {} design items of level {}",
                                            index, definition.items.size(), data.ToString()));
    }
    return definition.items[static_cast<std::size_t>(index)];
}

}  // namespace Velmo::Common::LevelDesign
