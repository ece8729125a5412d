/*
 * Checks the counting of paths that visit every non-zero cell of a board once, moving between
 * neighbouring cells. SolutionCounter is held against known counts for full squares, simple
 * formulas and BacktrackingSolutionCounter, a second way to the same number, on random, mirrored
 * and generated boards. An empty start counts paths between any two ends, each once; a given start
 * counts those leaving that cell. The remaining tests cover limits: a cut-off, a memory bound,
 * results beyond 128 bits and refused input. Random boards come from fixed seeds, so a failure
 * repeats.
 */
#include "game/levels/SolutionCounter.h"

#include "engine/random/Random.h"
#include "game/levels/BacktrackingSolutionCounter.h"
#include "game/levels/BoardGeneration.h"
#include "tests/game/levels/BoardFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

Board Full(std::int32_t width, std::int32_t height) {
    Board board(width, height);
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y) board.at(x, y) = 1;
    }
    return board;
}

UInt128 Paths(const Board& board, std::optional<IntPair> start) {
    return SolutionCounter::Count(board, start).paths;
}

}  // namespace

// Undirected Hamiltonian paths of the n x n grid graph, any two ends (OEIS A096969), and those
// starting at a corner (OEIS A120443). The two largest of each are counted on every core.
TEST(SolutionCounter, FullSquaresMatchTheKnownHamiltonianPathCounts) {
    // Entry n - 1 belongs to the n x n square. For n = 2 the ring of four cells gives 4 paths, one
    // per edge left out, and 2 from a corner, one per direction. The values are text because the
    // last entry of each table does not fit in a 64-bit literal.
    const char* anyStart[] = {"1",
                              "4",
                              "20",
                              "276",
                              "4324",
                              "229348",
                              "13535280",
                              "3023313284",
                              "745416341496",
                              "730044829512632",
                              "786671485270308848",
                              "3452664855804347354220"};
    const char* fromCorner[] = {"1",
                                "2",
                                "8",
                                "52",
                                "824",
                                "22144",
                                "1510446",
                                "180160012",
                                "54986690944",
                                "29805993260994",
                                "41433610713353366",
                                "103271401574007978038"};
    SolutionCounter::Options options;
    // hardware_concurrency may return 0 when the number is unknown, hence the lower bound of one
    // thread.
    options.threads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(ToString(SolutionCounter::Count(Full(n, n), std::nullopt, options).paths), anyStart[n - 1])
            << n;
        EXPECT_EQ(ToString(SolutionCounter::Count(Full(n, n), IntPair{0, 0}, options).paths),
                  fromCorner[n - 1])
            << n;
    }
}

// For n = 3 the ladder formula below gives 9 - 3 + 2 = 8, and for n = 2 it gives 4, the same as
// the 2 x 2 square above.
TEST(SolutionCounter, StripsAndSmallRectangles) {
    // A 1 x n strip has one path; from its end one, from an inner cell none.
    EXPECT_EQ(Paths(Full(1, 7), std::nullopt), 1U);
    EXPECT_EQ(Paths(Full(7, 1), IntPair{0, 0}), 1U);
    EXPECT_EQ(Paths(Full(7, 1), IntPair{3, 0}), 0U);
    // A 2 x n ladder has n^2 - n + 2 paths with any ends.
    for (int n = 2; n <= 12; ++n)
        EXPECT_EQ(Paths(Full(2, n), std::nullopt), static_cast<UInt128>(n * n - n + 2)) << n;
    // Transposing does not change the count.
    EXPECT_EQ(Paths(Full(3, 8), IntPair{1, 2}), Paths(Full(8, 3), IntPair{2, 1}));
}

// The hole in "1 0 2" leaves two cells that cannot reach each other, so nothing is counted. A lone
// cell is one path of no steps, and its value does not matter: 99 and 5 each give 1.
TEST(SolutionCounter, DisconnectedOrEmptyBoardsHaveNoPath) {
    EXPECT_EQ(Paths(BoardFromText("1 0 2\n"), std::nullopt), 0U);
    EXPECT_EQ(Paths(BoardFromText("0 0\n0 0\n"), std::nullopt), 0U);
    EXPECT_EQ(Paths(BoardFromText("99\n"), IntPair{0, 0}), 1U);
    EXPECT_EQ(Paths(BoardFromText("0 5\n"), std::nullopt), 1U);
}

TEST(SolutionCounter, FrontierAgreesWithBacktrackingOnRandomBoards) {
    Velmo::Engine::Random random(2024);
    int withPaths = 0;
    for (int round = 0; round < 600; ++round) {
        // The upper end of Range is exclusive, which the start drawn below relies on to stay on
        // the board. The sides are therefore 1 to 5, small enough for backtracking.
        const auto width = random.Range(1, 6);
        const auto height = random.Range(1, 6);
        Board board(width, height);
        const auto holeShare = random.Range(1, 5);
        for (std::int32_t x = 0; x < width; ++x) {
            for (std::int32_t y = 0; y < height; ++y)
                board.at(x, y) = random.Range(0, 10) < holeShare ? 0 : 1;
        }
        const auto any = SolutionCounter::Count(board, std::nullopt);
        ASSERT_EQ(ToString(any.paths),
                  ToString(BacktrackingSolutionCounter::Count(board, std::nullopt).paths))
            << BoardText::Format(board);
        withPaths += any.paths > 0 ? 1 : 0;
        const IntPair start{random.Range(0, width), random.Range(0, height)};
        // A start on a hole makes Count throw, so such draws are left out.
        if (board.at(start) == 0) continue;
        ASSERT_EQ(ToString(Paths(board, start)),
                  ToString(BacktrackingSolutionCounter::Count(board, start).paths))
            << BoardText::Format(board) << start.ToString();
    }
    // Keeps the comparison from passing on boards that nearly all have zero paths.
    EXPECT_GT(withPaths, 100);
}

// Boards that are their own mirror image count a state and its mirror as one, unless the start
// lies off the axis; boards with unequal colours prune ends by their colour.
TEST(SolutionCounter, FrontierAgreesWithBacktrackingOnMirrorBoards) {
    Velmo::Engine::Random random(77);
    int withPaths = 0;
    for (int round = 0; round < 300; ++round) {
        const auto width = random.Range(2, 7);
        const auto height = random.Range(1, 6);
        Board board(width, height);
        // Fills the left half and copies it to the right. With a width of 5 the loop covers x = 0
        // to 2, and column 2 is its own mirror; without the + 1 that column would never be filled.
        for (std::int32_t x = 0; x < (width + 1) / 2; ++x) {
            for (std::int32_t y = 0; y < height; ++y) {
                const auto value = random.Range(0, 10) < 2 ? 0 : 1;
                board.at(x, y) = value;
                board.at(width - 1 - x, y) = value;
            }
        }
        // Rows run along the longer side, so the mirror is across the frontier only when the
        // board is at least as tall as it is wide; the other boards check the plain count.
        const auto any = SolutionCounter::Count(board, std::nullopt);
        ASSERT_EQ(ToString(any.paths),
                  ToString(BacktrackingSolutionCounter::Count(board, std::nullopt).paths))
            << BoardText::Format(board);
        withPaths += any.paths > 0 ? 1 : 0;
        // The first start lies on the axis when the width is odd, for instance column 2 of 5; the
        // second can lie anywhere, so starts on and off the axis both occur.
        for (const IntPair start : {IntPair{width / 2, random.Range(0, height)},
                                    IntPair{random.Range(0, width), random.Range(0, height)}}) {
            if (board.at(start) == 0) continue;
            ASSERT_EQ(ToString(Paths(board, start)),
                      ToString(BacktrackingSolutionCounter::Count(board, start).paths))
                << BoardText::Format(board) << start.ToString();
        }
    }
    EXPECT_GT(withPaths, 50);
}

TEST(SolutionCounter, ProgressIsReportedAfterEveryCell) {
    std::vector<SolutionCounter::Progress> reports;
    SolutionCounter::Options options;
    options.progress = [&](const SolutionCounter::Progress& progress) { reports.push_back(progress); };
    // Wider than tall: rows run along the longer side, so 6 rows of 4.
    EXPECT_EQ(SolutionCounter::Count(Full(6, 4), IntPair{0, 0}, options).paths,
              SolutionCounter::Count(Full(4, 6), IntPair{0, 0}).paths);
    // One report per cell: 6 x 4 gives 24, from row 0, column 0 to row 5, column 3.
    ASSERT_EQ(reports.size(), 24U);
    EXPECT_EQ(reports.front().row, 0);
    EXPECT_EQ(reports.front().column, 0);
    EXPECT_EQ(reports.back().row, 5);
    EXPECT_EQ(reports.back().column, 3);
    EXPECT_EQ(reports.back().rows, 6);
    EXPECT_EQ(reports.back().columns, 4);
    EXPECT_GT(reports[10].states, 0U);
    EXPECT_GT(reports[10].bytes, 0U);
}

TEST(SolutionCounter, FrontierAgreesWithBacktrackingOnGeneratedBoards) {
    int checked = 0;
    // Seeds whose generation fails are skipped, so up to 3000 are tried to gather 150 boards; the
    // last check makes sure that many were found.
    for (std::int32_t seed = 0; seed < 3000 && checked < 150; ++seed) {
        std::optional<Board> board;
        if (!BoardGeneration::GetBoardArray(seed, DesignItem({6, 5}, {4, 12}), board)) continue;
        ++checked;
        const auto start = SolutionCounter::PlayerStart(*board);
        // An empty start would quietly turn the question into paths between any ends, so the test
        // stops here if there is none.
        ASSERT_TRUE(start);
        const auto count = SolutionCounter::Count(*board, start);
        // The generated path is itself a solution.
        ASSERT_GE(count.paths, 1U) << seed;
        ASSERT_EQ(ToString(count.paths), ToString(BacktrackingSolutionCounter::Count(*board, start).paths))
            << seed;
    }
    EXPECT_EQ(checked, 150);
}

TEST(SolutionCounter, CutOffStopsJustPastTheLimit) {
    const auto board = Full(4, 4);  // 276 paths with any ends, 52 from a corner
    struct Case {
        std::optional<IntPair> start;
        UInt128 cutoff;
        UInt128 paths;
        bool exceeded;
    };
    // The result is the smaller of the true count and cut-off + 1, and exceeded is set only when
    // the count is larger than the cut-off. With 276 paths a cut-off of 276 gives 276, not
    // exceeded; 275 gives 276, exceeded; 10 stops at 11.
    const Case cases[] = {{std::nullopt, 300, 276, false}, {std::nullopt, 276, 276, false},
                          {std::nullopt, 275, 276, true},  {std::nullopt, 10, 11, true},
                          {IntPair{0, 0}, 52, 52, false},  {IntPair{0, 0}, 0, 1, true}};
    for (const auto& c : cases) {
        for (const auto& count : {SolutionCounter::Count(board, c.start, c.cutoff),
                                  BacktrackingSolutionCounter::Count(board, c.start, c.cutoff)}) {
            EXPECT_EQ(count.paths, c.paths) << ToString(c.cutoff);
            EXPECT_EQ(count.exceeded, c.exceeded) << ToString(c.cutoff);
            EXPECT_FALSE(count.overflow);
        }
    }
}

TEST(SolutionCounter, AMemoryBoundStopsACountTooLargeForIt) {
    constexpr std::size_t OneMB = std::size_t{1} << 20U;
    EXPECT_EQ(SolutionCounter::Count(Full(4, 4), std::nullopt, std::nullopt, OneMB).paths, 276U);
    try {
        // Even a cut-off of 10 does not end this count early enough: the memory bound is hit first
        // and raises the exception.
        SolutionCounter::Count(Full(14, 14), IntPair{0, 0}, UInt128{10}, OneMB);
        FAIL() << "counted within 1 MB";
    } catch (const SolutionCounter::MemoryExceeded& error) {
        EXPECT_STREQ(error.what(), "too large to count in 1 MB");
    }
}

TEST(SolutionCounter, CountsBeyond128BitsAreReportedAsOverflow) {
    // A 6-wide grid of 130 rows has more than 2^128 paths.
    const auto count = SolutionCounter::Count(Full(6, 130), std::nullopt);
    EXPECT_TRUE(count.overflow);
    // On overflow paths holds the largest 128-bit value instead of a sum that has wrapped around.
    EXPECT_EQ(count.paths, ~UInt128{0});
    // With a cut-off the same board ends at 1001 and reports exceeded, not overflow, so the two
    // flags keep apart why a count is incomplete.
    const auto capped = SolutionCounter::Count(Full(6, 130), std::nullopt, UInt128{1000});
    EXPECT_TRUE(capped.exceeded);
    EXPECT_FALSE(capped.overflow);
    EXPECT_EQ(capped.paths, 1001U);
}

TEST(SolutionCounter, RejectsAStartOffThePathAndBoardsTooWide) {
    const auto board = BoardFromText("1 0\n3 2\n");
    // x is the column and y the line of the text, so (1, 0) is the zero in the first line, while
    // (5, 5) lies outside the board.
    EXPECT_THROW(SolutionCounter::Count(board, IntPair{1, 0}), std::invalid_argument);
    EXPECT_THROW(SolutionCounter::Count(board, IntPair{5, 5}), std::invalid_argument);
    EXPECT_THROW(BacktrackingSolutionCounter::Count(board, IntPair{1, 0}), std::invalid_argument);
    EXPECT_THROW(SolutionCounter::Count(Full(31, 31), std::nullopt), std::invalid_argument);
    EXPECT_THROW(BacktrackingSolutionCounter::Count(Full(12, 12), std::nullopt), std::invalid_argument);
}

// A single 1 is the start. Without a 1, a 99 is taken when it is the only cell, as in "0 99", but
// not in "2 99"; two ones give no start.
TEST(SolutionCounter, PlayerStartIsTheCellHoldingOne) {
    EXPECT_EQ(SolutionCounter::PlayerStart(BoardFromText("3 2\n99 1\n")), (IntPair{1, 1}));
    EXPECT_EQ(SolutionCounter::PlayerStart(BoardFromText("0 99\n")), (IntPair{1, 0}));
    EXPECT_EQ(SolutionCounter::PlayerStart(BoardFromText("1 1\n")), std::nullopt);
    EXPECT_EQ(SolutionCounter::PlayerStart(BoardFromText("2 99\n")), std::nullopt);
}

TEST(UInt128, DecimalTextRoundTrips) {
    const UInt128 max = ~UInt128{0};
    EXPECT_EQ(ToString(max), "340282366920938463463374607431768211455");
    EXPECT_EQ(ParseUInt128("340282366920938463463374607431768211455"), max);
    // This is 2^128, one more than the maximum, and it is refused rather than wrapped to 0.
    EXPECT_EQ(ParseUInt128("340282366920938463463374607431768211456"), std::nullopt);
    EXPECT_EQ(ParseUInt128("0"), UInt128{0});
    for (const char* bad : {"", "-1", "1e3", " 5", "12a"}) EXPECT_EQ(ParseUInt128(bad), std::nullopt) << bad;
}
