// The board of each main level a report names, rebuilt from the level list, with its size and
// its number of solutions from the player's start (counted with a cap, so the report stays
// quick whatever the list holds).
#pragma once

#include "game/levels/LevelAssetSet.h"
#include "tools/levels/report/ReportData.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class BoardFigures {
public:
    // Past it a count prints "more than" the cap; the shipped boards have a handful.
    static constexpr std::uint64_t SolutionCap = 100'000;
    static constexpr std::size_t CountMemoryBytes = std::size_t{256} << 20U;

    // One row per level of `levels` that the main list holds, in the order given; levels past
    // the list are left out. A board that cannot be rebuilt or counted keeps its solutions
    // empty.
    static std::vector<ReportBoardRow> Rows(const Velmo::Common::LevelDesign::LevelAssetSet& assets,
                                            const std::vector<ReportLevelRow>& levels);
};
