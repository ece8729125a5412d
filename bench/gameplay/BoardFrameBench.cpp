// Frame logic time on the largest shipped board: each frame handles a touch that grows or cuts
// the player's path, runs the scene (cell visuals, animators) and the level flow around it.
#include "tests/support/game/GameplaySession.h"

#include "engine/log/Log.h"
#include "engine/store/MemorySettingsStore.h"
#include "features/board/api/CellBehaviour.h"
#include "game/levels/LevelSelection.h"

#include <benchmark/benchmark.h>

using namespace GameplayTest;
using Velmo::Common::LevelDesign::LevelSelection;

namespace {

// The main level whose board has the most playable cells.
LevelStartData LargestLevel(GameplaySession& world) {
    LevelStartData largest;
    int most = -1;
    for (const auto& level : world.levels.main.levels) {
        const auto data = LevelSelection::NormalLevel(world.levels.main, level.levelIndex, 0);
        const auto& item =
            LevelSelection::BoardDesignItem(data, world.levels.mainDefinition, world.levels.dailyDefinition);
        const int cells = item.size.x * item.size.y - item.emtpyCellBounds.x;
        if (cells > most) {
            most = cells;
            largest = data;
        }
    }
    return largest;
}

void BM_FrameWithATouchOnTheLargestBoard(benchmark::State& state) {
    Velmo::Engine::Log::SetPrintLevel(Velmo::Engine::LogLevel::Warning);
    Velmo::Engine::MemorySettingsStore store;
    GameplaySession world(store);
    world.loop.StepFrames(2);
    world.EnterBoard();
    world.Board().BuildBoard(LargestLevel(world));
    world.views.Go(3);
    world.EnterBoard(3);
    const auto solution = world.Board().Hints();
    std::size_t next = 1;
    for (auto _ : state) {
        // Grow along the solution up to one cell before its end, then cut back to the start.
        const bool cut = next + 1 >= solution.size();
        CellBehaviour* cell = cut ? solution.front() : solution[next];
        const auto at = GameplaySession::ScreenOf(*cell);
        world.input.Enqueue(Velmo::Engine::InputEvent::PointerDown(0, at));
        world.input.Enqueue(Velmo::Engine::InputEvent::PointerUp(0, at));
        world.loop.Step();
        next = cut ? 1 : next + 1;
    }
    state.counters["cells"] = static_cast<double>(solution.size());
    Velmo::Engine::Log::SetPrintLevel(Velmo::Engine::LogLevel::Info);
}
BENCHMARK(BM_FrameWithATouchOnTheLargestBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
