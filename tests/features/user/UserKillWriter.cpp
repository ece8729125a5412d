// Plays the kill plan's credit movements on the player in DATA_DIR from step FIRST on, printing
// "step newStock" once each call has returned. The kill test stops it with SIGKILL; it stops by
// itself (status 3) if anything logs an error, since then a printed step might not be durable.
#include "engine/log/Log.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/features/user/KillPlan.h"
#include "tests/features/user/UserScene.h"

#include <cstdio>
#include <cstdlib>

using UserTest::KillPlan;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelStartData;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: user_kill_writer DATA_DIR FIRST_STEP\n");
        return 2;
    }
    const int first = std::atoi(argv[2]);
    Velmo::Engine::LogCapture log;
    Velmo::Engine::SqliteSettingsStore store(argv[1]);
    if (!store.IsOnDisk()) return 1;
    UserTest::UserScene scene(store);
    scene.Start();
    const auto user = scene.LoggedUser();
    const LevelStartData level{Level{5150, 3, 1, Level::LatticeType::medium}, 0, false, 0};
    // Bounded so that a writer whose test died does not run forever.
    for (int step = first; step < first + 100000; ++step) {
        if (KillPlan::IsHint(step, user->Credits())) {
            if (!user->UseHint(KillPlan::HintCost, level)) return 3;
        } else {
            user->CreditRewardReceived(KillPlan::Income(step));
        }
        if (log.Contains(Velmo::Engine::LogLevel::Error, "")) return 3;
        std::printf("%d %d\n", step, user->Credits());
        std::fflush(stdout);
    }
    return 0;
}
