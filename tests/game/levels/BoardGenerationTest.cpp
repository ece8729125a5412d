/*
 * Checks the generator that walks a seeded random path over a rectangle, numbers its cells from 1,
 * marks the end with 99 and leaves holes at 0. Some tests pin exact boards, others check
 * properties over many seeds. PathOf recovers the walk from a finished board, and
 * ExpectDrawsReplay repeats its draws on a separate Random. The replay also compares the state of
 * the shared generator, so nothing may draw from that between generating a board and replaying it.
 */
#include "game/levels/BoardGeneration.h"

#include "engine/random/Random.h"
#include "game/levels/BoardText.h"
#include "tests/game/levels/BoardFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using Velmo::Engine::Random;
using Velmo::Engine::SharedRandom;

namespace {

std::optional<Board> Generate(std::int32_t seed, IntPair size, IntPair holes) {
    std::optional<Board> board;
    // The returned bool is dropped because a failed call leaves the optional empty.
    BoardGeneration::GetBoardArray(seed, DesignItem(size, holes), board);
    return board;
}

// The path cells in order: the cells holding 1, 2, ... and the 99 cell last.
std::vector<IntPair> PathOf(const Board& board) {
    // Sorting by value puts the end last as long as the numbers stay below 99. The largest item
    // here, 9 x 11 with at least 16 holes, has at most 83 path cells.
    std::map<std::int32_t, IntPair> byValue;
    for (std::int32_t x = 0; x < board.Width(); ++x) {
        for (std::int32_t y = 0; y < board.Height(); ++y) {
            if (board.at(x, y) != 0) byValue[board.at(x, y)] = {x, y};
        }
    }
    std::vector<IntPair> path;
    for (const auto& [value, cell] : byValue) path.push_back(cell);
    return path;
}

bool Neighbours(IntPair a, IntPair b) {
    // Counts steps along the axes, so a diagonal cell is at distance 2 and is no neighbour.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// Replays the walk's draws on an independent generator, following the board's path, and checks
// that every draw picks the path's next cell and that the shared generator ends where the replay
// does: the draw order is exactly start x, start y, one per step, one stop draw per band length.
void ExpectDrawsReplay(std::int32_t seed, IntPair size, IntPair holes, const Board& board) {
    const auto path = PathOf(board);
    const std::int64_t total = static_cast<std::int64_t>(size.x) * size.y;
    // The path may end at lengths from lo to hi. For 5 x 5 with 2 to 5 holes that is 20 to 23: a
    // stop is drawn at 20, 21 and 22, and 23 ends without a draw.
    const auto lo = total - holes.y;
    const auto hi = total - holes.x;
    Random replay(seed);
    ASSERT_EQ(replay.Range(0, size.x), path[0].x);
    ASSERT_EQ(replay.Range(0, size.y), path[0].y);
    Board visited(size.x, size.y);
    visited.at(path[0]) = 1;
    // At the top of the loop i is the length of the path so far; a lone start cell is exempt from
    // both stop rules.
    for (std::size_t i = 1;; ++i) {
        if (i >= 2 && static_cast<std::int64_t>(i) >= hi) break;
        // The length test has to come first, since its short circuit keeps Range from being
        // called, and a number from being used up, below the band.
        if (i >= 2 && static_cast<std::int64_t>(i) >= lo && replay.Range(0, holes.y - holes.x) == 0) break;
        std::vector<IntPair> open;
        const auto c = path[i - 1];
        // A draw is an index into the open cells, so this order must be the one GetNext uses;
        // another order would pick other cells from the same numbers.
        for (const IntPair n :
             {IntPair{c.x, c.y + 1}, IntPair{c.x, c.y - 1}, IntPair{c.x + 1, c.y}, IntPair{c.x - 1, c.y}}) {
            if (visited.Contains(n) && visited.at(n) == 0) open.push_back(n);
        }
        // A dead end stops the walk without a draw.
        if (open.empty()) break;
        // Fails when the replay wants to go on although the board's path has ended.
        ASSERT_LT(i, path.size());
        ASSERT_EQ(open[static_cast<std::size_t>(replay.Range(0, static_cast<std::int32_t>(open.size())))],
                  path[i]);
        visited.at(path[i]) = 1;
    }
    // Equal next numbers show that both generators have advanced equally far.
    EXPECT_EQ(SharedRandom::Instance().NextUInt(), replay.NextUInt()) << "seed " << seed;
}

}  // namespace

// Shipped levels are these boards: a change here changes every level of the game.
TEST(BoardGeneration, FixedSeedsAndItemsGiveTheseBoards) {
    struct Case {
        std::int32_t seed;
        IntPair size;
        IntPair holes;
        const char* board;
    };
    // Texts run row by row, with x across and y down. In the first, the path starts at (1, 1),
    // counts to 7 and has 99 on its eighth cell, which leaves one hole of the nine cells, the most
    // that {0, 1} allows.
    const Case cases[] = {
        {2, {3, 3}, {0, 1}, "7 6 5\n99 1 4\n0 2 3\n"},
        {0, {5, 5}, {2, 5}, "0 6 7 20 99\n4 5 8 19 18\n3 2 9 10 17\n0 1 12 11 16\n0 0 13 14 15\n"},
        {10, {5, 5}, {2, 5}, "0 0 8 7 6\n11 10 9 4 5\n12 21 99 3 2\n13 20 19 18 1\n14 15 16 17 0\n"},
        {7, {4, 4}, {0, 0}, "99 13 12 11\n15 14 1 10\n4 3 2 9\n5 6 7 8\n"},
        {2, {5, 5}, {3, 3}, "19 18 17 12 11\n20 1 16 13 10\n21 2 15 14 9\n99 3 4 5 8\n0 0 0 6 7\n"},
        {11,
         {6, 7},
         {5, 10},
         "99 0 28 27 26 25\n31 30 29 0 23 24\n0 1 2 0 22 21\n0 4 3 0 19 20\n6 5 0 0 18 17\n7 10 11 12 13 16\n"
         "8 9 0 0 14 15\n"},
        {129,
         {9, 11},
         {16, 28},
         "64 63 60 59 58 57 52 51 0\n65 62 61 30 31 56 53 50 0\n66 0 0 29 32 55 54 49 0\n67 68 69 28 33 34 0 "
         "48 0\n"
         "72 71 70 27 0 35 0 47 46\n73 0 0 26 0 36 0 44 45\n74 99 0 25 0 37 38 43 42\n21 22 23 24 0 0 39 40 "
         "41\n"
         "20 19 0 0 0 7 6 5 4\n17 18 13 12 9 8 0 0 3\n16 15 14 11 10 0 0 1 2\n"},
        {1, {1, 1}, {0, 0}, "99\n"},
    };
    for (const auto& c : cases) {
        const auto board = Generate(c.seed, c.size, c.holes);
        ASSERT_TRUE(board) << c.seed;
        EXPECT_EQ(BoardText::Format(*board), c.board) << "seed " << c.seed;
    }
}

TEST(BoardGeneration, EnumerationReportsEveryCandidateEndWithoutStopDraws) {
    std::vector<std::string> candidates;
    // Formats inside the callback, so the text records the candidate as it is at that moment.
    const auto keep = [&](Board& board) { candidates.push_back(BoardText::Format(board)); };
    EXPECT_TRUE(BoardGeneration::GetBoardArray(1, {4, 3}, {1, 4}, keep, 1));
    // Of 12 cells, 1 to 4 may be holes, so the first candidate has length 8. One walk gives all
    // three: its former end becomes 8, then 9, and 99 moves on. At (3, 2) no neighbour is open, so
    // nothing follows.
    const std::vector<std::string> expected = {"3 2 1 0\n4 0 99 0\n5 6 7 0\n", "3 2 1 0\n4 0 8 99\n5 6 7 0\n",
                                               "3 2 1 0\n4 0 8 9\n5 6 7 99\n"};
    EXPECT_EQ(candidates, expected);
}

TEST(BoardGeneration, EnumerationStopsAtTheUpperEndWithoutReportingIt) {
    // 4 x 4 with 0 to 2 holes: candidates of length 14 and 15 only, never the full 16.
    for (std::int32_t seed = 0; seed < 400; ++seed) {
        std::vector<Board> candidates;
        const bool ok = BoardGeneration::GetBoardArray(
            seed, {4, 4}, {0, 2}, [&](Board& b) { candidates.push_back(b); }, 2);
        // The result is true exactly when at least one candidate was reported.
        ASSERT_EQ(ok, !candidates.empty()) << seed;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            // Length 14 leaves 2 holes and length 15 leaves 1.
            EXPECT_EQ(BoardGeneration::EmptyCount(candidates[i]), 2 - static_cast<int>(i)) << seed;
            if (i > 0) {
                // Each candidate extends the previous one by its new end cell.
                const auto previousEnd = PathOf(candidates[i - 1]).back();
                EXPECT_EQ(candidates[i].at(previousEnd), 14 + static_cast<int>(i) - 1) << seed;
            }
        }
    }
}

TEST(BoardGeneration, FailingSeedReportsNothing) {
    int calls = 0;
    EXPECT_FALSE(BoardGeneration::GetBoardArray(
        1, {3, 3}, {0, 1}, [&](Board&) { ++calls; }, 0));
    EXPECT_EQ(calls, 0);
    // Starts with a board in it, so the last check shows that a failure clears the result and does
    // not just leave it untouched.
    std::optional<Board> board = Board(1, 1);
    EXPECT_FALSE(BoardGeneration::GetBoardArray(1, DesignItem({3, 3}, {0, 1}), board));
    EXPECT_FALSE(board);
}

TEST(BoardGeneration, DegenerateSizesFailWithoutDrawing) {
    for (const IntPair size : {IntPair{0, 5}, IntPair{5, 0}, IntPair{-3, 4}, IntPair{2000, 2000}}) {
        // Seeding with 9 and comparing the next number shows that the refused call neither drew
        // nor reseeded with its own 3. An area of 2000 x 2000 is refused just like an empty or
        // negative side.
        SharedRandom::InitState(9);
        const auto expected = Random(9).NextUInt();
        std::optional<Board> board;
        EXPECT_FALSE(BoardGeneration::GetBoardArray(3, DesignItem(size, {0, 1}), board)) << size.ToString();
        EXPECT_EQ(SharedRandom::Instance().NextUInt(), expected);
    }
}

TEST(BoardGeneration, NoHolesDemandsTheWholeRectangle) {
    int successes = 0;
    for (std::int32_t seed = 0; seed < 500; ++seed) {
        const auto board = Generate(seed, {4, 4}, {0, 0});
        // Many walks may run into a dead end before covering the rectangle; such seeds are
        // skipped, and the count at the end makes sure that some succeed.
        if (!board) continue;
        ++successes;
        EXPECT_EQ(BoardGeneration::EmptyCount(*board), 0);
        EXPECT_EQ(std::count(board->Cells().begin(), board->Cells().end(), 99), 1);
    }
    EXPECT_GT(successes, 0);
}

TEST(BoardGeneration, OneByOneBoardIsASingleEndCell) {
    const auto board = Generate(123, {1, 1}, {0, 0});
    ASSERT_TRUE(board);
    // The start is also the end, and 99 takes the place of 1.
    EXPECT_EQ(board->at(0, 0), 99);
}

TEST(BoardGeneration, ExactHoleCountNeverDrawsAStop) {
    for (std::int32_t seed = 0; seed < 300; ++seed) {
        const auto board = Generate(seed, {5, 5}, {3, 3});
        if (!board) continue;
        EXPECT_EQ(BoardGeneration::EmptyCount(*board), 3);
        // With equal bounds lo and hi are both 22, so the replay stops at that length before it
        // reaches a stop draw.
        ExpectDrawsReplay(seed, {5, 5}, {3, 3}, *board);
    }
}

TEST(BoardGeneration, SeedingRestartsTheGeneratorWhateverCameBefore) {
    const auto first = Generate(10, {5, 5}, {2, 5});
    SharedRandom::InitState(4);
    // Moves the shared generator on, so an equal board can come just from Generate seeding anew.
    for (int i = 0; i < 37; ++i) SharedRandom::Range(0, 1000);
    EXPECT_EQ(Generate(10, {5, 5}, {2, 5}), first);
}

// Generator properties over many seeds for a range of items, each board replayed draw by draw.
TEST(BoardGeneration, BoardsAreNumberedChainsWithinTheirHoleBounds) {
    struct Case {
        IntPair size;
        IntPair holes;
    };
    const Case cases[] = {
        {{3, 3}, {0, 1}}, {{5, 5}, {2, 5}}, {{4, 6}, {1, 8}}, {{7, 8}, {8, 14}}, {{9, 11}, {16, 28}}};
    for (const auto& c : cases) {
        int successes = 0;
        for (std::int32_t seed = 0; seed < 2000; ++seed) {
            const auto board = Generate(seed, c.size, c.holes);
            if (!board) continue;
            ++successes;
            const auto holes = BoardGeneration::EmptyCount(*board);
            ASSERT_GE(holes, c.holes.x) << seed;
            ASSERT_LE(holes, c.holes.y) << seed;
            const auto path = PathOf(*board);
            const auto length = static_cast<std::int32_t>(path.size());
            ASSERT_EQ(length, c.size.x * c.size.y - holes) << seed;
            ASSERT_EQ(std::count(board->Cells().begin(), board->Cells().end(), 1), 1) << seed;
            ASSERT_EQ(std::count(board->Cells().begin(), board->Cells().end(), 99), 1) << seed;
            // Stops one short of the end, because the last cell holds 99 and not its position.
            for (std::int32_t k = 0; k + 1 < length; ++k) {
                ASSERT_EQ(board->at(path[static_cast<std::size_t>(k)]), k + 1) << seed;
                ASSERT_TRUE(
                    Neighbours(path[static_cast<std::size_t>(k)], path[static_cast<std::size_t>(k) + 1]))
                    << seed;
            }
            ExpectDrawsReplay(seed, c.size, c.holes, *board);
        }
        // Keeps the test from passing with hardly any boards checked.
        EXPECT_GT(successes, 10) << c.size.ToString();
    }
}

TEST(BoardGeneration, StartCellIsTheFirstTwoDrawsAfterSeeding) {
    Random replay(77);
    const auto x = replay.Range(0, 6);
    const auto y = replay.Range(0, 9);
    // The sides differ, so drawing y before x would use the wrong ranges.
    EXPECT_EQ(BoardGeneration::GetStarting(77, {6, 9}), (IntPair{x, y}));
}

TEST(BoardGeneration, StepPicksAmongUnvisitedNeighboursInTheirOrder) {
    Board board = BoardFromText("0 0 0\n0 1 0\n0 2 0\n");
    // From (1, 1): (1, 2) is visited, so the open cells are (1, 0), (2, 1), (0, 1) in that order.
    const IntPair open[] = {{1, 0}, {2, 1}, {0, 1}};
    SharedRandom::InitState(5);
    Random replay(5);
    // GetNext does not mark the board, so the same three cells stay open for all 20 draws.
    for (int i = 0; i < 20; ++i) {
        IntPair next;
        ASSERT_TRUE(BoardGeneration::GetNext(board, {1, 1}, next));
        EXPECT_EQ(next, open[replay.Range(0, 3)]);
    }
    Board full = BoardFromText("1 2\n4 3\n");
    SharedRandom::InitState(5);
    IntPair next;
    EXPECT_FALSE(BoardGeneration::GetNext(full, {1, 1}, next));
    // With no open neighbour the current cell is handed back, and the next check shows that no
    // number was used.
    EXPECT_EQ(next, (IntPair{1, 1}));
    EXPECT_EQ(SharedRandom::Instance().NextUInt(), Random(5).NextUInt());
}
