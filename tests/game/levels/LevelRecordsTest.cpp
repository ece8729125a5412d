/*
 * Checks the plain records that describe a level: their text form, their equality and their hash.
 * A LevelStartData reads its identifiers from the Level assigned to it, so the tests set that one
 * field and query the wrapper. For a design Item, equality and hash rest on three pairs of
 * numbers, while SameFields also looks at the fields that steer screening.
 */
#include "game/levels/GameDesignDefinition.h"
#include "game/levels/Level.h"
#include "game/levels/LevelStartData.h"

#include <gtest/gtest.h>

using namespace Velmo::Common::LevelDesign;
using LatticeType = Level::LatticeType;
using Item = GameDesignDefinition::Item;

TEST(LevelRecords, LevelTextNamesSeedIndexAndDifficultyButNotTheLatticeType) {
    const Level level{12, 0, 2, LatticeType::daily_puzzle};
    EXPECT_EQ(level.ToString(), "seed: 12, levelIndex: 0, difficultyIndex: 2");
    LevelStartData data;
    data.Level = level;
    EXPECT_EQ(data.ToString(), level.ToString());
}

TEST(LevelRecords, StartDataReadsItsLevel) {
    LevelStartData data;
    data.Level = {77, 5, 3, LatticeType::hard};
    EXPECT_EQ(data.LevelId(), 77);
    EXPECT_EQ(data.LevelIndex(), 5);
    EXPECT_EQ(data.DifficultyIndex(), 3);
    EXPECT_EQ(data.LatticeType(), LatticeType::hard);
}

TEST(LevelRecords, LatticeTypeNamesAreSpelledAsUsedInText) {
    const std::pair<LatticeType, const char*> cases[] = {{LatticeType::normal, "normal"},
                                                         {LatticeType::daily_puzzle, "daily_puzzle"},
                                                         {LatticeType::easy, "easy"},
                                                         {LatticeType::medium, "medium"},
                                                         {LatticeType::hard, "hard"}};
    for (const auto& [type, name] : cases) {
        EXPECT_EQ(ToString(type), name);
        EXPECT_EQ(ParseLatticeType(name), type);
        EXPECT_TRUE(IsValid(type));
    }
    // Pins the numeric range: hard is 4, so 5 is the first value past the end and -1 the first one
    // before the start.
    EXPECT_EQ(static_cast<int>(LatticeType::hard), 4);
    EXPECT_FALSE(IsValid(static_cast<LatticeType>(5)));
    EXPECT_FALSE(IsValid(static_cast<LatticeType>(-1)));
    // A value without a name prints as its number instead of failing. Parsing is case-sensitive,
    // so "Normal" gives no type.
    EXPECT_EQ(ToString(static_cast<LatticeType>(7)), "7");
    EXPECT_EQ(ParseLatticeType("Normal"), std::nullopt);
}

TEST(LevelRecords, ItemsDifferingOnlyInScreeningFieldsAreEqualAndHashAlike) {
    Item a;
    a.levelIndexBounds = {3, 9};
    a.size = {5, 6};
    a.emtpyCellBounds = {2, 4};
    Item b = a;
    b.ignoreKnownEnd = true;
    b.ignoreSimplePath = true;
    b.ignoreEmptyCheck = true;
    b.maxEmptyGroupSize = 7;
    b.minInnerCount = 2;
    b.ignoreResolutionTest = true;
    b.maxSolution = 40;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_EQ(a.Hash(), b.Hash());
    // SameFields is the stricter comparison: it tells the two items apart although == and Hash do
    // not.
    EXPECT_FALSE(a.SameFields(b));
}

TEST(LevelRecords, ItemsDifferingInABoundOrTheSizeAreNotEqual) {
    Item a;
    a.size = {5, 6};
    // The unary plus turns each lambda into a plain function pointer; without it the three would
    // have different types and the list could not be deduced.
    for (auto change : {+[](Item& i) { i.levelIndexBounds.y = 1; }, +[](Item& i) { i.size.x = 6; },
                        +[](Item& i) { i.emtpyCellBounds.x = 1; }}) {
        Item b = a;
        change(b);
        EXPECT_TRUE(a != b);
        EXPECT_NE(a.Hash(), b.Hash());
    }
}

TEST(LevelRecords, ItemHashCombinesThePairHashesWith397) {
    Item item;
    item.levelIndexBounds = {1, 2};
    item.size = {3, 4};
    item.emtpyCellBounds = {5, 6};
    // Pair hash x * 31 + y: 33, 97, 161; then ((33 * 397) ^ 97) * 397 ^ 161.
    const auto expected = static_cast<std::int32_t>(((33U * 397U) ^ 97U) * 397U ^ 161U);
    EXPECT_EQ(item.Hash(), expected);
    // These extremes leave the 32-bit range in x * 31 + y, so only a repeatable result is asked
    // for, not a certain number.
    Item wrapping;
    wrapping.levelIndexBounds = {INT32_MAX, INT32_MAX};
    wrapping.size = {INT32_MIN, -1};
    EXPECT_EQ(wrapping.Hash(), wrapping.Hash());
}

TEST(LevelRecords, ItemTextNamesTheThreePairs) {
    Item item;
    item.levelIndexBounds = {0, 10};
    item.size = {5, 6};
    item.emtpyCellBounds = {2, 4};
    EXPECT_EQ(item.ToString(), "levelIndexBounds: (0, 10), size: (5, 6), emtpyCellBounds: (2, 4)");
}
