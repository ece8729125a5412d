#include "tools/levels/DesignRamp.h"

#include <array>

using Item = Velmo::Common::LevelDesign::GameDesignDefinition::Item;

namespace {

struct Design {
    IntPair size;
    IntPair holes;
    std::int32_t maxGroup;
    std::int32_t minInner;
    std::int32_t maxSolution;
    // Tutorial-sized boards may be corridors with an obvious end.
    bool gentle;
};

Item ToItem(const Design& design) {
    Item item;
    item.size = design.size;
    item.emtpyCellBounds = design.holes;
    item.ignoreKnownEnd = design.gentle;
    item.ignoreSimplePath = design.gentle;
    item.maxEmptyGroupSize = design.maxGroup;
    item.minInnerCount = design.minInner;
    item.maxSolution = design.maxSolution;
    return item;
}

// Boards grow from the 3 x 3 tutorial to 9 x 11 (99 cells, a phone held upright); holes grow
// with them and the allowed number of solutions stays low, so big boards stay puzzles.
constexpr std::array<Design, 15> MainDesigns = {{
    {{3, 3}, {0, 1}, 1, 0, 2, true},
    {{3, 4}, {1, 2}, 2, 0, 3, true},
    {{4, 4}, {1, 3}, 3, 0, 4, false},
    {{4, 5}, {2, 4}, 3, 0, 5, false},
    {{5, 5}, {2, 5}, 3, 1, 6, false},
    {{5, 6}, {3, 6}, 3, 1, 8, false},
    {{6, 6}, {4, 8}, 4, 1, 10, false},
    {{6, 7}, {5, 10}, 4, 2, 12, false},
    {{7, 7}, {6, 12}, 4, 2, 15, false},
    {{7, 8}, {8, 14}, 5, 2, 20, false},
    {{8, 8}, {9, 16}, 5, 3, 25, false},
    {{8, 9}, {11, 18}, 5, 3, 30, false},
    {{9, 9}, {12, 20}, 6, 3, 40, false},
    {{9, 10}, {14, 24}, 6, 3, 50, false},
    {{9, 11}, {16, 28}, 6, 4, 60, false},
}};

// Levels of the ramp per main item; after it, the big items alternate.
constexpr std::array<std::int32_t, 15> RampLevels = {1,  4,  10, 15, 25, 40, 55, 70,
                                                     80, 90, 90, 80, 70, 60, 50};
constexpr std::array<std::int32_t, 10> PlateauCycle = {10, 12, 9, 13, 11, 14, 12, 10, 13, 14};
constexpr std::int32_t MainLevelCount = 1500;

constexpr std::array<Design, 4> DailyDesigns = {{
    {{6, 7}, {5, 10}, 4, 2, 10, false},
    {{7, 8}, {8, 14}, 5, 2, 15, false},
    {{8, 9}, {11, 18}, 5, 3, 25, false},
    {{9, 10}, {14, 24}, 6, 3, 40, false},
}};
// A week of daily puzzles: easier early in the week, the biggest at the weekend.
constexpr std::array<std::int32_t, 7> DailyWeek = {0, 1, 0, 2, 1, 2, 3};
constexpr std::int32_t DailyPuzzleCount = 400;

constexpr std::int32_t MainSeedBase = 1;
constexpr std::int32_t DailySeedBase = 1'600'000'001;

}  // namespace

DesignPlan DesignRamp::Main() {
    DesignPlan plan;
    for (std::size_t k = 0; k < MainDesigns.size(); ++k) {
        plan.items.push_back(ToItem(MainDesigns[k]));
        plan.seedBases.push_back(MainSeedBase + static_cast<std::int32_t>(k) * DesignPlan::SeedSpan);
        plan.schedule.insert(plan.schedule.end(), static_cast<std::size_t>(RampLevels[k]),
                             static_cast<std::int32_t>(k));
    }
    for (std::size_t i = 0; plan.schedule.size() < MainLevelCount; ++i) {
        plan.schedule.push_back(PlateauCycle[i % PlateauCycle.size()]);
    }
    return plan;
}

DesignPlan DesignRamp::Daily() {
    DesignPlan plan;
    for (std::size_t k = 0; k < DailyDesigns.size(); ++k) {
        plan.items.push_back(ToItem(DailyDesigns[k]));
        plan.seedBases.push_back(DailySeedBase + static_cast<std::int32_t>(k) * DesignPlan::SeedSpan);
    }
    for (std::int32_t i = 0; i < DailyPuzzleCount; ++i) {
        plan.schedule.push_back(DailyWeek[static_cast<std::size_t>(i) % DailyWeek.size()]);
    }
    return plan;
}
