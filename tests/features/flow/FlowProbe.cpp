// Plays levels in its own process on a settings store in a folder, then prints where it stands:
// "progression P level L credits C ltk T", so a test can check what a fresh process finds.
#include "tests/support/game/GameplaySession.h"

#include "core/storage/PlayerPrefsStream.h"
#include "engine/loop/MainThreadInbox.h"
#include "engine/store/SqliteSettingsStore.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/User.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// The credits-reward view waits for its reward to reach the ledger, which announces it once the
// disk has it: the store's reports are handed over between frames until the next level starts or
// the disk has had its time.
bool RunUntilNextLevelSaved(GameplayTest::GameplaySession& world,
                            Velmo::Engine::MainThreadInbox& storeReports,
                            const GameplayTest::LevelStartData& level) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!world.RunUntilNextLevel(level, 1)) {
        storeReports.Drain();
        if (std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gameplay_flow_probe DATA_DIR LEVELS\n");
        return 2;
    }
    Velmo::Engine::MainThreadInbox storeReports;
    Velmo::Engine::SqliteSettingsStore store(argv[1], &storeReports);
    GameplayTest::GameplaySession world(store);
    world.loop.StepFrames(2);
    world.EnterBoard();
    const int levels = std::stoi(argv[2]);
    for (int i = 0; i < levels; ++i) {
        const auto level = *world.Level();
        world.DragSolution();
        if (!world.RunUntilCompleted(static_cast<std::size_t>(i) + 1) ||
            !RunUntilNextLevelSaved(world, storeReports, level))
            return 1;
    }
    const int tries = Velmo::Common::PlayerPrefsStream::GetInstance().GetIntValue(
        Velmo::Common::PersistedKeys::LevelTries, 0);
    std::printf("progression %d level %d credits %d ltk %d\n", world.User()->Progression(),
                world.Level()->LevelIndex(), world.User()->Credits(), tries);
    return 0;
}
