/*
 * Checks how a level is picked from a list and matched with the board design it is built from.
 * NormalLevel clamps a progression into the main list, DailyLevel wraps an identifier around the
 * daily list, and both hand back a LevelStartData. BoardDesignItem then uses the lattice type in
 * that data to choose between two definitions and the difficulty index to choose the item. The
 * small lists built here give each position its own seed or width, so the result tells which entry
 * was chosen.
 */
#include "game/levels/LevelSelection.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Velmo::Common::LevelDesign;
using LatticeType = Level::LatticeType;

namespace {

// Seeds run from 100 to 103 while level and difficulty indexes run from 0 to 3, so a seed cannot
// be mistaken for an index.
GameDesign MainList() {
    GameDesign design;
    for (int i = 0; i < 4; ++i) design.levels.push_back({100 + i, i, i, LatticeType::normal});
    return design;
}

// Item i is firstColumns + i wide, so one width names both the definition and the index: 10 + 3
// gives 13, 20 + 3 gives 23.
GameDesignDefinition Definition(int firstColumns) {
    GameDesignDefinition definition;
    for (int i = 0; i < 5; ++i) {
        GameDesignDefinition::Item item;
        item.size = {firstColumns + i, 4};
        definition.items.push_back(item);
    }
    return definition;
}

}  // namespace

TEST(LevelSelection, ProgressionIsClampedIntoTheList) {
    const auto main = MainList();
    const std::pair<int, int> cases[] = {{-5, 0}, {0, 0},    {2, 2},         {3, 3},
                                         {4, 3},  {1000, 3}, {INT32_MIN, 0}, {INT32_MAX, 3}};
    for (const auto& [progression, position] : cases) {
        EXPECT_EQ(LevelSelection::NormalLevel(main, progression, 0).Level, main.levels[position])
            << progression;
    }
}

TEST(LevelSelection, NormalLevelCarriesTheTryCounterAndNoScore) {
    const auto data = LevelSelection::NormalLevel(MainList(), 2, 7);
    EXPECT_EQ(data.NbTry, 7);
    EXPECT_EQ(data.Score, 0);
    EXPECT_FALSE(data.HasTuto);
}

TEST(LevelSelection, TutorialFollowsLevelIndexZeroWhereverItSits) {
    GameDesign main = MainList();
    main.levels[2].levelIndex = 0;
    EXPECT_TRUE(LevelSelection::NormalLevel(main, 0, 0).HasTuto);
    EXPECT_TRUE(LevelSelection::NormalLevel(main, 2, 0).HasTuto);
    EXPECT_FALSE(LevelSelection::NormalLevel(main, 1, 0).HasTuto);
    // The daily puzzle never shows the tutorial, even for a level index 0.
    EXPECT_FALSE(LevelSelection::DailyLevel(main, 0).HasTuto);
}

TEST(LevelSelection, LevelIdIsTheSeedNotTheIndex) {
    const auto data = LevelSelection::NormalLevel(MainList(), 1, 0);
    EXPECT_EQ(data.LevelId(), 101);
    EXPECT_EQ(data.LevelIndex(), 1);
}

TEST(LevelSelection, DailyIdentifierWrapsAroundTheList) {
    const auto daily = MainList();
    // Negative identifiers must also land in 0 to 3: -1 % 4 is -1 in C++, yet position 3 is
    // expected. INT32_MIN divides evenly by 4 and gives 0.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 3}, {4, 0}, {9, 1}, {-1, 3}, {-4, 0}, {INT32_MIN, 0}};
    for (const auto& [id, position] : cases) {
        const auto data = LevelSelection::DailyLevel(daily, id);
        EXPECT_EQ(data.Level, daily.levels[position]) << id;
        EXPECT_EQ(data.NbTry, 0);
        EXPECT_EQ(data.Score, 0);
    }
}

TEST(LevelSelection, EmptyListsAreOutOfRange) {
    EXPECT_THROW(LevelSelection::NormalLevel(GameDesign{}, 0, 0), std::out_of_range);
    EXPECT_THROW(LevelSelection::DailyLevel(GameDesign{}, 3), std::out_of_range);
}

TEST(LevelSelection, TheLevelsOwnLatticeTypeChoosesTheDefinition) {
    const auto main = Definition(10);
    const auto daily = Definition(20);
    LevelStartData data;
    data.Level = {5, 0, 3, LatticeType::normal};
    EXPECT_EQ(LevelSelection::BoardDesignItem(data, main, daily).size.x, 13);
    data.Level.latticeType = LatticeType::daily_puzzle;
    EXPECT_EQ(LevelSelection::BoardDesignItem(data, main, daily).size.x, 23);
    for (auto type : {LatticeType::easy, LatticeType::medium, LatticeType::hard}) {
        data.Level.latticeType = type;
        EXPECT_EQ(LevelSelection::BoardDesignItem(data, main, daily).size.x, 13);
    }
}

TEST(LevelSelection, BadLatticeTypeOrDifficultyIsOutOfRange) {
    const auto main = Definition(10);
    LevelStartData data;
    data.Level = {5, 0, 1, static_cast<LatticeType>(5)};
    EXPECT_THROW(LevelSelection::BoardDesignItem(data, main, main), std::out_of_range);
    EXPECT_THROW(LevelSelection::Definition(static_cast<LatticeType>(-1), main, main), std::out_of_range);
    // Five items make 4 the last valid index, so 5 is the first one refused; unlike a progression,
    // a difficulty index is not clamped.
    for (int index : {-1, 5, 100}) {
        data.Level = {5, 0, index, LatticeType::normal};
        EXPECT_THROW(LevelSelection::BoardDesignItem(data, main, main), std::out_of_range) << index;
    }
}
