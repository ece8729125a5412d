/*
 * Checks that sharing the count between threads changes neither the number nor its remainders, and
 * that a memory bound ends a threaded count with an exception. The count with the default options
 * is the reference for 2, 3 and 8 threads.
 */
#include "game/levels/SolutionCounter.h"

#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

Board Full(std::int32_t width, std::int32_t height) {
    Board board(width, height);
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y) board.at(x, y) = 1;
    }
    return board;
}

// Starts from a full board and clears four drawn cells. The draws may hit the same cell twice, so
// there are at most four holes; the fixed seed gives the same board each run.
Board WithHoles(std::int32_t width, std::int32_t height, std::uint32_t seed) {
    Velmo::Engine::Random random(static_cast<std::int32_t>(seed));
    Board board = Full(width, height);
    for (int hole = 0; hole < 4; ++hole) board.at(random.Range(0, width), random.Range(0, height)) = 0;
    return board;
}

struct Case {
    Board board;
    std::optional<IntPair> start;
};

}  // namespace

// Large enough for the steps to be split into shards and shared out, so that every thread
// count goes through the same adding up; the count must not depend on it.
TEST(SolutionCounterThreads, EveryThreadCountGivesTheSameCount) {
    const Case cases[] = {{Full(10, 10), IntPair{0, 0}},
                          {Full(10, 9), std::nullopt},
                          {Full(10, 11), IntPair{3, 4}},
                          {WithHoles(9, 11, 5), std::nullopt},
                          {WithHoles(10, 10, 9), std::nullopt}};
    for (const auto& c : cases) {
        std::size_t mostStates = 0;
        SolutionCounter::Options options;
        // Keeps the largest number of states reported. Below 4096 the test would say nothing about
        // threads, so it fails instead of passing on a small board.
        options.progress = [&](const SolutionCounter::Progress& progress) {
            mostStates = std::max(mostStates, progress.states);
        };
        const auto one = SolutionCounter::Count(c.board, c.start, options);
        EXPECT_GE(mostStates, std::size_t{1} << 12U) << "too small to split over threads";
        for (const int threads : {2, 3, 8}) {
            options.threads = threads;
            const auto many = SolutionCounter::Count(c.board, c.start, options);
            EXPECT_EQ(ToString(many.paths), ToString(one.paths)) << threads;
            // Both moduli are checked against the single 128-bit count, reduced here.
            EXPECT_EQ(SolutionCounter::CountResidues(c.board, c.start, {1000000007, 998244353}, options),
                      (std::vector<std::uint64_t>{static_cast<std::uint64_t>(one.paths % 1000000007),
                                                  static_cast<std::uint64_t>(one.paths % 998244353)}))
                << threads;
        }
    }
}

TEST(SolutionCounterThreads, AMemoryBoundStopsEveryThread) {
    SolutionCounter::Options options;
    options.threads = 4;
    // 4 MiB is too little for 16 x 16 cells. The exception has to reach the caller, whichever
    // thread meets the bound.
    options.memoryLimit = std::size_t{4} << 20U;
    EXPECT_THROW(SolutionCounter::Count(Full(16, 16), IntPair{0, 0}, options),
                 SolutionCounter::MemoryExceeded);
}
