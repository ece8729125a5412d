// Speed of the level pipeline: board generation against the bare draws it makes, the frontier
// solution counter against plain backtracking, and seed screening on one thread against eight.
#include "engine/random/Random.h"
#include "game/levels/BacktrackingSolutionCounter.h"
#include "game/levels/BoardGeneration.h"
#include "game/levels/SeedScreening.h"
#include "game/levels/SolutionCounter.h"
#include "game/levels/SolutionSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <vector>

using Velmo::Common::LevelDesign::GameDesignDefinition;
using Velmo::Engine::Random;
using Velmo::Engine::SharedRandom;

namespace {

constexpr int SeedCount = 4096;

GameDesignDefinition::Item Design(IntPair size, IntPair holes) {
    GameDesignDefinition::Item item;
    item.size = size;
    item.emtpyCellBounds = holes;
    item.maxEmptyGroupSize = 5;
    item.minInnerCount = 2;
    item.maxSolution = 20;
    return item;
}

const GameDesignDefinition::Item& LargeItem() {
    static const auto item = Design({9, 11}, {16, 28});
    return item;
}

// Number of 32-bit outputs the generator gave while generating the board of each seed: found by
// stepping a fresh generator until it continues exactly like the shared one.
const std::vector<int>& DrawsPerSeed() {
    static const auto draws = [] {
        std::vector<int> counts;
        for (int seed = 0; seed < SeedCount; ++seed) {
            std::optional<Board> board;
            BoardGeneration::GetBoardArray(seed, LargeItem(), board);
            const Random after = SharedRandom::Instance();
            Random replay(seed);
            int count = 0;
            while (true) {
                Random a = after;
                Random b = replay;
                if (a.NextUInt() == b.NextUInt() && a.NextUInt() == b.NextUInt()) break;
                replay.NextUInt();
                ++count;
            }
            counts.push_back(count);
        }
        return counts;
    }();
    return draws;
}

Board Full(std::int32_t width, std::int32_t height) {
    Board board(width, height);
    for (std::int32_t x = 0; x < width; ++x) {
        for (std::int32_t y = 0; y < height; ++y) board.at(x, y) = 1;
    }
    return board;
}

void GenerateBoard(benchmark::State& state) {
    int seed = 0;
    for (auto _ : state) {
        std::optional<Board> board;
        benchmark::DoNotOptimize(BoardGeneration::GetBoardArray(seed, LargeItem(), board));
        benchmark::DoNotOptimize(board);
        seed = (seed + 1) % SeedCount;
    }
    state.SetItemsProcessed(state.iterations());
}

// Seeding plus the same number of draws in a small range, per seed, without the walk.
void BareDraws(benchmark::State& state) {
    const auto& draws = DrawsPerSeed();
    int seed = 0;
    for (auto _ : state) {
        SharedRandom::InitState(seed);
        std::int32_t sum = 0;
        for (int i = 2; i < draws[static_cast<std::size_t>(seed)]; ++i) sum += SharedRandom::Range(0, 3);
        sum += SharedRandom::Range(0, 9) + SharedRandom::Range(0, 11);
        benchmark::DoNotOptimize(sum);
        seed = (seed + 1) % SeedCount;
    }
    state.SetItemsProcessed(state.iterations());
}

void FrontierCount7x7FromCorner(benchmark::State& state) {
    const auto board = Full(7, 7);
    for (auto _ : state) benchmark::DoNotOptimize(SolutionCounter::Count(board, IntPair{0, 0}));
}

// Takes minutes: filter it out (--benchmark_filter=-Backtrack) when only the rest is wanted.
void BacktrackCount7x7FromCorner(benchmark::State& state) {
    const auto board = Full(7, 7);
    for (auto _ : state) benchmark::DoNotOptimize(BacktrackingSolutionCounter::Count(board, IntPair{0, 0}));
}

void FrontierCount10x10AnyStart(benchmark::State& state) {
    const auto board = Full(10, 10);
    for (auto _ : state) benchmark::DoNotOptimize(SolutionCounter::Count(board, std::nullopt));
}

// A full square by its side (range 0), from a corner (range 1 = 0) or with any start (1), on
// one thread or every core (range 2: threads, 0 for all).
void FrontierCountFullSquare(benchmark::State& state) {
    const auto side = static_cast<std::int32_t>(state.range(0));
    const auto board = Full(side, side);
    const auto start = state.range(1) == 0 ? std::optional(IntPair{0, 0}) : std::nullopt;
    SolutionCounter::Options options;
    options.threads = state.range(2) > 0
                          ? static_cast<int>(state.range(2))
                          : static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    std::size_t mostBytes = 0;
    options.progress = [&](const SolutionCounter::Progress& progress) {
        mostBytes = std::max(mostBytes, progress.bytes);
    };
    for (auto _ : state) benchmark::DoNotOptimize(SolutionCounter::Count(board, start, options));
    state.counters["threads"] = options.threads;
    state.counters["peak_MB"] = static_cast<double>(mostBytes >> 20U);
}

// The exact count of a full square as the large counts run it: residues modulo enough primes,
// joined. Side (range 0), from a corner (range 1 = 0) or with any start (1), on every core.
void FrontierCountExactSquare(benchmark::State& state) {
    const auto side = static_cast<std::int32_t>(state.range(0));
    const auto board = Full(side, side);
    const auto start = state.range(1) == 0 ? std::optional(IntPair{0, 0}) : std::nullopt;
    SolutionCounter::Options options;
    options.threads = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    std::size_t mostBytes = 0;
    std::size_t mostStates = 0;
    options.progress = [&](const SolutionCounter::Progress& progress) {
        mostBytes = std::max(mostBytes, progress.bytes);
        mostStates = std::max(mostStates, progress.states);
    };
    for (auto _ : state) benchmark::DoNotOptimize(SolutionCounter::CountExact(board, start, options));
    state.counters["peak_MB"] = static_cast<double>(mostBytes >> 20U);
    state.counters["bytes_per_state"] = static_cast<double>(mostBytes) / static_cast<double>(mostStates);
}

void FrontierCountScreenedBoard(benchmark::State& state) {
    std::optional<Board> board;
    for (int seed = 0; !board; ++seed) BoardGeneration::GetBoardArray(seed, LargeItem(), board);
    const auto start = SolutionCounter::PlayerStart(*board);
    for (auto _ : state) benchmark::DoNotOptimize(SolutionCounter::Count(*board, start, UInt128{20}));
}

// What "count --full 20x20 --max 1000" spends before it answers: the board is far too large
// for the frontier count.
void SearchPastCutOff20x20(benchmark::State& state) {
    const auto board = Full(20, 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(SolutionSearch::Search(board, IntPair{0, 0}, 1000, std::uint64_t{1} << 25U));
}

void ScreenSeeds(benchmark::State& state) {
    ScreenRequest request;
    request.from = 0;
    request.to = 2'000'000;
    request.threads = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(SeedScreening::ScreenRange(LargeItem(), request));
    state.SetItemsProcessed(state.iterations() * (request.to - request.from));
}

}  // namespace

BENCHMARK(GenerateBoard);
BENCHMARK(BareDraws);
BENCHMARK(FrontierCount7x7FromCorner)->Unit(benchmark::kMicrosecond);
BENCHMARK(BacktrackCount7x7FromCorner)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(FrontierCount10x10AnyStart)->Unit(benchmark::kMillisecond);
// Sides 10 to 14; 12 with any start is the figure to watch (one thread against every core).
BENCHMARK(FrontierCountFullSquare)
    ->ArgsProduct({{10, 12}, {0, 1}, {1, 8, 0}})
    ->Args({14, 0, 1})
    ->Args({14, 0, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
// 16 from a corner should stay under 1 GB; 16 with any start takes tens of seconds.
BENCHMARK(FrontierCountExactSquare)
    ->ArgsProduct({{12, 14}, {0, 1}})
    ->Args({16, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(FrontierCountScreenedBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(SearchPastCutOff20x20)->Unit(benchmark::kMillisecond);
BENCHMARK(ScreenSeeds)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
