/*
 * Checks the predicates that judge a board by its holes, its end cell and its neighbour counts, on
 * small boards written as text. In that text 0 is a hole and 99 the end cell, and a cell is
 * addressed as (x, y), column first. The tests share no state, so they can run in any order.
 */
#include "game/levels/BoardGeneration.h"

#include "tests/game/levels/BoardFixtures.h"

#include <gtest/gtest.h>

TEST(BoardPredicates, HoleGroupChecks) {
    struct Case {
        const char* name;
        const char* board;
        std::int32_t maxGroupSize;
        bool fast;
        bool full;
    };
    // At limit 3 a line or a 2x2 block of four still passes both checks, while a T of four fails
    // both. The line of five at limit 4 is the row where they differ: the fast check lets it
    // through and the full one rejects it, so a fast pass alone does not settle the matter.
    const Case cases[] = {
        {"line of four, limit 3", "0 0 0 0\n1 2 3 4\n8 7 6 5\n", 3, true, true},
        {"2x2 block, limit 3", "0 0 1 2\n0 0 4 3\n5 6 7 8\n", 3, true, true},
        {"T of four, limit 3", "0 0 0 1\n2 0 3 4\n5 6 7 8\n", 3, false, false},
        {"line of five, limit 4", "0 0 0 0 0\n1 2 3 4 5\n", 4, true, false},
        {"line of five, limit 5", "0 0 0 0 0\n1 2 3 4 5\n", 5, true, true},
        {"two groups of three, limit 4", "0 0 0 1 0\n2 3 4 5 0\n9 8 7 6 0\n", 4, true, true},
        {"no holes, limit 0", "1 2\n4 3\n", 0, true, true},
        {"one hole, limit 0", "1 0\n3 2\n", 0, false, false},
    };
    for (const auto& c : cases) {
        const auto board = BoardFromText(c.board);
        EXPECT_EQ(BoardGeneration::FastCheckEmptyGroup(board, c.maxGroupSize), c.fast) << c.name;
        EXPECT_EQ(BoardGeneration::CheckEmptyGroup(board, c.maxGroupSize), c.full) << c.name;
    }
}

TEST(BoardPredicates, MaxGroupSizeReturnsTheLargestOrTheFirstAboveTheAllowance) {
    // Groups in scan order (x outer): {(0,0)} of 1, then the column of three at x = 2, then four at x = 4.
    const auto board = BoardFromText("0 1 0 2 0\n3 4 0 5 0\n6 7 0 8 0\n9 10 11 12 0\n");
    EXPECT_EQ(BoardGeneration::MaxGroupSize(board, 10), 4);
    // The column of three already exceeds 2 and is met before the group of four, so the result is
    // 3 and not the true maximum.
    EXPECT_EQ(BoardGeneration::MaxGroupSize(board, 2), 3);
    EXPECT_EQ(BoardGeneration::MaxGroupSize(BoardFromText("1 2\n"), 0), 0);
}

TEST(BoardPredicates, CountEmptyNeighbourGrowsTheGroupOfItsFirstCell) {
    const auto board = BoardFromText("0 0 1\n2 0 3\n0 4 5\n");
    std::vector<IntPair> group = {{0, 0}};
    EXPECT_EQ(BoardGeneration::CountEmptyNeighbour(board, group, 0), 3);
    EXPECT_EQ(group.size(), 3U);
    // (0, 2) meets the hole at (1, 1) only at a corner, and corners do not join a group.
    std::vector<IntPair> alone = {{0, 2}};
    EXPECT_EQ(BoardGeneration::CountEmptyNeighbour(board, alone, 0), 1);
    std::vector<IntPair> none;
    EXPECT_EQ(BoardGeneration::CountEmptyNeighbour(board, none, 0), 0);
}

TEST(BoardPredicates, LargeHoleGroupNeedsNoDeepRecursion) {
    Board board(150, 150);
    // A new board is all holes, so filling one cell leaves a single group of 22500 - 1 = 22499.
    // The limit of 22498 below is one too small for it.
    board.at(0, 0) = 1;
    EXPECT_EQ(BoardGeneration::MaxGroupSize(board, 100000), 150 * 150 - 1);
    EXPECT_TRUE(BoardGeneration::CheckEmptyGroup(board, 150 * 150));
    EXPECT_FALSE(BoardGeneration::CheckEmptyGroup(board, 150 * 150 - 2));
}

TEST(BoardPredicates, EndIsKnownWhenItHasOnePlayableNeighbour) {
    struct Case {
        const char* board;
        bool known;
    };
    const Case cases[] = {
        {"1 2 3\n0 0 99\n", true}, {"1 2 3\n6 5 4\n99 8 7\n", false},  // the end touches 6 and 8
        {"1 2\n99 3\n", false},    {"99\n", false},                    // no neighbour at all
        {"1 0\n0 0\n", false},  // no end cell: (0, 0) is looked at, and it has no neighbour
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoardGeneration::CheckEnd(BoardFromText(c.board)), c.known) << c.board;
}

TEST(BoardPredicates, SimplePathIsACorridor) {
    // False marks the corridor: no cell here has more than two playable neighbours. The full 3x3
    // board passes because its centre has four.
    EXPECT_FALSE(BoardGeneration::CheckSimplePath(BoardFromText("1 2 3\n0 0 4\n99 6 5\n")));
    EXPECT_TRUE(BoardGeneration::CheckSimplePath(BoardFromText("1 2 3\n6 5 4\n99 8 7\n")));
    EXPECT_FALSE(BoardGeneration::CheckSimplePath(BoardFromText("1 2\n99 3\n")));
}

TEST(BoardPredicates, NeighbourCountSkipsHolesAndTheOutside) {
    const auto board = BoardFromText("1 2 3\n0 5 4\n");
    EXPECT_EQ(BoardGeneration::GetNbNeighbour(board, {1, 1}), 2);
    // (0, 1) is itself a hole; its neighbours 1 and 5 are counted all the same.
    EXPECT_EQ(BoardGeneration::GetNbNeighbour(board, {0, 1}), 2);
    EXPECT_EQ(BoardGeneration::GetNbNeighbour(board, {0, 0}), 1);
}

TEST(BoardPredicates, InnerAndTotalHoleCounts) {
    const auto board = BoardFromText("0 1 2 0\n3 0 0 4\n5 0 6 7\n0 8 9 0\n");
    EXPECT_EQ(BoardGeneration::EmptyCount(board), 7);
    // The four corner holes lie on the border, which leaves (1, 1), (2, 1) and (1, 2).
    EXPECT_EQ(BoardGeneration::EmptyInnerCount(board), 3);
    // A board two cells wide or two cells high is all border, so it has no inner holes.
    EXPECT_EQ(BoardGeneration::EmptyInnerCount(BoardFromText("0 0\n0 0\n0 0\n")), 0);
    EXPECT_EQ(BoardGeneration::EmptyInnerCount(BoardFromText("0 0 0\n0 0 0\n")), 0);
}

TEST(BoardPredicates, ShapeIsTheHolePatternInScanOrder) {
    // The bits start with a 1, then take one bit per cell, 1 for a hole, with x as the outer loop:
    // 1, 3, 2, 0 gives 0b10001 = 17.
    EXPECT_EQ(BoardGeneration::GetShape(BoardFromText("1 2\n3 0\n")), 17);
    EXPECT_EQ(BoardGeneration::GetShape(BoardFromText("0 2\n3 4\n")), 0b11000);
    // Beyond 31 cells only the last 32 of the scan count: the leading 1 and early holes shift out.
    Board big(8, 5);
    EXPECT_EQ(BoardGeneration::GetShape(big), -1);
    for (std::int32_t x = 0; x < 8; ++x) {
        for (std::int32_t y = 0; y < 5; ++y) big.at(x, y) = 1;
    }
    EXPECT_EQ(BoardGeneration::GetShape(big), 0);
}
