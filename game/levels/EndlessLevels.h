// Levels past the end of the shipped list: boards of the list's hardest design item (the item of
// its last level) from seeds no shipped level uses, screened exactly as the shipped ones. Level i
// takes the first accepted seed of its own window of negative seeds (shipped seeds are all
// positive), so its board follows from its number alone and no two levels share a seed.
#pragma once

#include "game/levels/GameDesign.h"
#include "game/levels/GameDesignDefinition.h"
#include "game/levels/Level.h"

#include <cstdint>
#include <optional>

namespace Velmo::Common::LevelDesign {

class EndlessLevels {
public:
    // Seeds per level: at the hardest item's acceptance rate (about one seed in 300 000) a
    // window holds a dozen boards, so an empty one is a one-in-a-few-hundred-thousand case.
    static constexpr std::int64_t SeedWindow = 4'000'000;

    // Number of levels that follow the list (the windows that fit in the negative seeds).
    static std::int32_t Count();

    // Seeds [From, To) of the window of level `levelIndex`, counted from the list's end.
    static std::int64_t WindowFrom(std::int32_t levelIndex, std::int32_t listLength);
    static std::int64_t WindowTo(std::int32_t levelIndex, std::int32_t listLength);

    // The generated level at `levelIndex` (at least the list's length); nullopt when the index is
    // not past the list, beyond Count(), or its window holds no accepted seed. Screens on
    // `threads` threads; the result does not depend on their number.
    static std::optional<Level> Generate(const GameDesign& main, const GameDesignDefinition& definition,
                                         std::int32_t levelIndex, int threads);
};

}  // namespace Velmo::Common::LevelDesign
