// Plays levels in its own process on a settings store in a folder, then prints where it stands:
// "progression P level L credits C ltk T", so a test can check what a fresh process finds.
#include "tests/support/game/GameplayWorld.h"

#include "core/storage/PlayerPrefsStream.h"
#include "engine/store/SqliteSettingsStore.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/User.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gameplay_flow_probe DATA_DIR LEVELS\n");
        return 2;
    }
    Velmo::Engine::SqliteSettingsStore store(argv[1]);
    GameplayTest::GameplayWorld world(store);
    world.loop.StepFrames(2);
    world.EnterBoard();
    const int levels = std::stoi(argv[2]);
    for (int i = 0; i < levels; ++i) {
        const auto level = *world.Level();
        world.DragSolution();
        if (!world.RunUntilCompleted(static_cast<std::size_t>(i) + 1) || !world.RunUntilNextLevel(level))
            return 1;
    }
    const int tries = Velmo::Common::PlayerPrefsStream::GetInstance().GetIntValue(
        Velmo::Common::PersistedKeys::LevelTries, 0);
    std::printf("progression %d level %d credits %d ltk %d\n", world.User()->Progression(),
                world.Level()->LevelIndex(), world.User()->Credits(), tries);
    return 0;
}
