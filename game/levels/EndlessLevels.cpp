/*
 * Maps a level index past the list to a window of negative seeds and screens that window for one
 * board. The windows lie side by side, running down from zero, so different indices of one list
 * share no seed. Generate checks the index and the design item first, and gives nullopt when a
 * check fails or no seed is accepted.
 */
#include "game/levels/EndlessLevels.h"

#include "game/levels/SeedScreening.h"

#include <limits>

namespace Velmo::Common::LevelDesign {

std::int32_t EndlessLevels::Count() {
    // Widened first, because negating the 32-bit minimum would overflow; 2147483648 / 4000000
    // gives 536 whole windows.
    constexpr auto negativeSeeds = -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min());
    return static_cast<std::int32_t>(negativeSeeds / SeedWindow);
}

std::int64_t EndlessLevels::WindowFrom(std::int32_t levelIndex, std::int32_t listLength) {
    // With 100 listed levels, level 100 gets [-4000000, 0) and level 101 gets [-8000000,
    // -4000000).
    return -(static_cast<std::int64_t>(levelIndex) - listLength + 1) * SeedWindow;
}

std::int64_t EndlessLevels::WindowTo(std::int32_t levelIndex, std::int32_t listLength) {
    return WindowFrom(levelIndex, listLength) + SeedWindow;
}

std::optional<Level> EndlessLevels::Generate(const GameDesign& main, const GameDesignDefinition& definition,
                                             std::int32_t levelIndex, int threads) {
    if (main.levels.empty()) return std::nullopt;
    const auto length = static_cast<std::int32_t>(main.levels.size());
    if (levelIndex < length || static_cast<std::int64_t>(levelIndex) - length >= Count()) return std::nullopt;
    const auto difficulty = main.levels.back().difficultyIndex;
    if (difficulty < 0 || static_cast<std::size_t>(difficulty) >= definition.items.size())
        return std::nullopt;

    ScreenRequest request;
    request.from = WindowFrom(levelIndex, length);
    request.to = WindowTo(levelIndex, length);
    request.threads = threads;
    request.maxAccepted = 1;
    const auto accepted =
        SeedScreening::ScreenRange(definition.items[static_cast<std::size_t>(difficulty)], request);
    if (accepted.empty()) return std::nullopt;
    return Level{accepted.front().seed, levelIndex, difficulty, Level::LatticeType::normal};
}

}  // namespace Velmo::Common::LevelDesign
