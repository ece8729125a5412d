/*
 * Tests a search for paths that stops once it has passed a cut-off or used up a budget, so it can
 * answer for boards too large to count. Where it finishes, it must agree with SolutionCounter on
 * whether the cut-off is exceeded and, if not, on the number. An unfinished search makes no such
 * statement, so finished is read before the other results.
 */
#include "game/levels/SolutionSearch.h"

#include "engine/random/Random.h"
#include "game/levels/BoardText.h"
#include "game/levels/SolutionCounter.h"

#include <gtest/gtest.h>

namespace {

// This is 33554432, enough for the searches that have to finish here.
constexpr std::uint64_t Budget = std::uint64_t{1} << 25U;

Board Full(std::int32_t width, std::int32_t height) {
    Board board(width, height);
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y) board.at(x, y) = 1;
    }
    return board;
}

}  // namespace

TEST(SolutionSearch, AFinishedSearchAgreesWithTheCountOnRandomBoards) {
    Velmo::Engine::Random random(77);
    int exceeded = 0;
    for (int round = 0; round < 400; ++round) {
        const auto width = random.Range(1, 7);
        const auto height = random.Range(1, 7);
        Board board(width, height);
        for (std::int32_t x = 0; x < width; ++x) {
            for (std::int32_t y = 0; y < height; ++y) board.at(x, y) = random.Range(0, 10) < 2 ? 0 : 1;
        }
        const UInt128 cutoff = static_cast<UInt128>(random.Range(0, 8));
        const IntPair corner{random.Range(0, width), random.Range(0, height)};
        const auto start = board.at(corner) != 0 ? std::optional(corner) : std::nullopt;
        const auto found = SolutionSearch::Search(board, start, cutoff, Budget);
        const auto count = SolutionCounter::Count(board, start, cutoff);
        if (!found.finished) {
            // The search may give up only on boards with at most one cell left once the holes are
            // taken out; a larger board must finish within the budget.
            EXPECT_LE(board.Cells().size() -
                          static_cast<std::size_t>(std::count(board.Cells().begin(), board.Cells().end(), 0)),
                      1U);
            continue;
        }
        ASSERT_EQ(found.exceeded, count.exceeded) << BoardText::Format(board);
        if (!found.exceeded) {
            ASSERT_EQ(ToString(found.paths), ToString(count.paths)) << BoardText::Format(board);
        }
        exceeded += found.exceeded ? 1 : 0;
    }
    EXPECT_GT(exceeded, 30);
}

TEST(SolutionSearch, FindsMoreThanTheCutOffOnABoardTooLargeToCount) {
    for (const auto& [board, start] : {std::pair{Full(20, 20), std::optional(IntPair{0, 0})},
                                       std::pair{Full(12, 12), std::optional<IntPair>()}}) {
        const auto found = SolutionSearch::Search(board, start, 1000, Budget);
        EXPECT_TRUE(found.finished);
        EXPECT_TRUE(found.exceeded);
        EXPECT_EQ(found.paths, 1001U);
    }
}

TEST(SolutionSearch, StopsUnfinishedWhenTheBudgetRunsOutOrTheStartIsNoCell) {
    // A 6 x 6 square has 22144 paths from a corner, so the cut-off of 1000000 is out of reach and
    // the search would have to try everything; 100 is too little for that. A start outside the
    // board gives an unfinished result, not an exception.
    EXPECT_FALSE(SolutionSearch::Search(Full(6, 6), IntPair{0, 0}, 1000000, 100).finished);
    EXPECT_FALSE(SolutionSearch::Search(Full(3, 3), IntPair{5, 5}, 10, Budget).finished);
    EXPECT_FALSE(SolutionSearch::Search(Full(1, 1), std::nullopt, 10, Budget).finished);
}
