/*
 * Tests the screening that turns a seed and a design item into a board and a verdict on it. A seed
 * first has to generate a board; after that a check can reject it with its own outcome, and
 * accepted boards carry their solution count. The tests recompute those checks with
 * BoardGeneration and SolutionCounter, look for seeds that fail one given check, and probe which
 * seed ranges ScreenRange takes.
 */
#include "game/levels/SeedScreening.h"

#include "game/levels/BoardGeneration.h"
#include "game/levels/BoardText.h"
#include "game/levels/SolutionCounter.h"
#include "tests/game/levels/BoardFixtures.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Velmo::Common::LevelDesign::GameDesignDefinition;

namespace {

GameDesignDefinition::Item Strict() {
    auto item = DesignItem({6, 6}, {4, 9});
    item.maxEmptyGroupSize = 4;
    item.minInnerCount = 1;
    item.maxSolution = 20;
    return item;
}

}  // namespace

TEST(SeedScreening, AcceptedBoardsPassEveryPredicate) {
    const auto item = Strict();
    int accepted = 0;
    for (std::int32_t seed = 0; seed < 3000; ++seed) {
        const auto result = SeedScreening::Screen(seed, item);
        std::optional<Board> board;
        const bool generates = BoardGeneration::GetBoardArray(seed, item, board);
        // walkFailed stands for exactly the seeds without a board. The board is compared before
        // the outcome is looked at, so a rejected seed still has to report the board it was
        // rejected for.
        ASSERT_EQ(result.outcome == ScreenOutcome::walkFailed, !generates) << seed;
        ASSERT_EQ(result.board, board) << seed;
        if (result.outcome != ScreenOutcome::accepted) continue;
        ++accepted;
        EXPECT_FALSE(BoardGeneration::CheckEnd(*board));
        EXPECT_TRUE(BoardGeneration::CheckSimplePath(*board));
        EXPECT_TRUE(BoardGeneration::CheckEmptyGroup(*board, 4));
        EXPECT_GE(BoardGeneration::EmptyInnerCount(*board), 1);
        ASSERT_TRUE(result.solutions);
        EXPECT_EQ(*result.solutions,
                  SolutionCounter::Count(*board, SolutionCounter::PlayerStart(*board)).paths);
        EXPECT_LE(*result.solutions, 20U);
    }
    // Guards against an empty pass: with no accepted seed the checks at the end of the loop would
    // not run.
    EXPECT_GT(accepted, 5);
}

TEST(SeedScreening, EachCheckRejectsUnlessItsFieldWaivesIt) {
    struct Case {
        ScreenOutcome outcome;
        void (*waive)(GameDesignDefinition::Item&);
    };
    const Case cases[] = {
        {ScreenOutcome::knownEnd, [](GameDesignDefinition::Item& i) { i.ignoreKnownEnd = true; }},
        {ScreenOutcome::emptyGroup, [](GameDesignDefinition::Item& i) { i.ignoreEmptyCheck = true; }},
        {ScreenOutcome::innerCount, [](GameDesignDefinition::Item& i) { i.minInnerCount = 0; }},
        {ScreenOutcome::tooManySolutions,
         [](GameDesignDefinition::Item& i) { i.ignoreResolutionTest = true; }},
    };
    const auto item = Strict();
    for (const auto& c : cases) {
        std::int32_t seed = 0;
        // Walks to the first seed rejected for this reason. The increment sits inside the
        // assertion, which also ends a search that finds none.
        while (SeedScreening::Screen(seed, item).outcome != c.outcome)
            ASSERT_LT(++seed, 100000) << ToString(c.outcome);
        auto waived = item;
        c.waive(waived);
        // Only this outcome must vanish; another check may still reject the board.
        EXPECT_NE(SeedScreening::Screen(seed, waived).outcome, c.outcome) << ToString(c.outcome);
    }
    // Corridors: 2-row boards are rarely anything else.
    auto corridor = DesignItem({2, 5}, {0, 2});
    corridor.ignoreKnownEnd = true;
    corridor.ignoreResolutionTest = true;
    corridor.maxEmptyGroupSize = 2;
    std::int32_t seed = 0;
    while (SeedScreening::Screen(seed, corridor).outcome != ScreenOutcome::simplePath)
        ASSERT_LT(++seed, 100000);
    // With this waiver added the same seed is accepted, so simplePath was the sole objection to
    // it.
    corridor.ignoreSimplePath = true;
    EXPECT_EQ(SeedScreening::Screen(seed, corridor).outcome, ScreenOutcome::accepted);
}

TEST(SeedScreening, NegativeSolutionLimitRejectsEveryBoard) {
    auto item = Strict();
    item.maxSolution = -1;
    for (std::int32_t seed = 0; seed < 2000; ++seed)
        EXPECT_NE(SeedScreening::Screen(seed, item).outcome, ScreenOutcome::accepted);
}

TEST(SeedScreening, RangesOutsideThirtyTwoBitSeedsAreRefused) {
    ScreenRequest request;
    request.from = 5;
    request.to = 4;
    EXPECT_THROW(SeedScreening::ScreenRange(Strict(), request), std::invalid_argument);
    request.from = 0;
    request.to = std::int64_t{1} << 32;
    EXPECT_THROW(SeedScreening::ScreenRange(Strict(), request), std::invalid_argument);
    request.from = static_cast<std::int64_t>(INT32_MAX) - 10;
    // The upper end is exclusive: INT32_MAX + 1 makes INT32_MAX the last seed, which still fits in
    // 32 bits. The sum is done in 64 bits because it would overflow in 32.
    request.to = static_cast<std::int64_t>(INT32_MAX) + 1;
    EXPECT_NO_THROW(SeedScreening::ScreenRange(Strict(), request));
    auto wide = DesignItem({40, 40}, {0, 100});
    // The range is valid again, so the refusal comes from the 40 x 40 board.
    request.from = 0;
    request.to = 10;
    EXPECT_THROW(SeedScreening::ScreenRange(wide, request), std::invalid_argument);
}
