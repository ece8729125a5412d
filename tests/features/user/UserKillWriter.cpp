// Plays the kill plan's credit movements on the player in DATA_DIR from step FIRST on, printing
// "step newStock" when the ledger announces each movement, and waiting for it before the next
// step. The kill test stops it with SIGKILL; it stops by itself (status 3) if anything logs an
// error, since then an announced step might not be durable.
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/store/SqliteSettingsStore.h"
#include "game/user/User.h"
#include "tests/features/user/KillPlan.h"
#include "tests/features/user/UserScene.h"
#include "tests/support/InboxWaiter.h"

#include <cstdio>
#include <cstdlib>

using UserTest::KillPlan;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::CreditMovement;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: user_kill_writer DATA_DIR FIRST_STEP\n");
        return 2;
    }
    const int first = std::atoi(argv[2]);
    Velmo::Engine::LogCapture log;
    Velmo::Engine::FrameLoop loop;
    Velmo::Testing::InboxWaiter waiter(loop);
    Velmo::Engine::SqliteSettingsStore store(argv[1], &loop.Inbox());
    if (!store.IsOnDisk()) return 1;
    UserTest::UserScene scene(store);
    scene.Start();
    const auto user = scene.LoggedUser();
    int step = first;
    int announced = first - 1;
    auto ledger =
        Velmo::Common::User::User::GetCreditMovement().Subscribe([&](const CreditMovement& movement) {
            std::printf("%d %d\n", step, movement.newStock);
            std::fflush(stdout);
            announced = step;
        });
    const LevelStartData level{Level{5150, 3, 1, Level::LatticeType::medium}, 0, false, 0};
    // Bounded so that a writer whose test died does not run forever.
    for (; step < first + 100000; ++step) {
        if (KillPlan::IsHint(step, user->Credits())) {
            if (!user->UseHint(KillPlan::HintCost, level)) return 3;
        } else {
            user->CreditRewardReceived(KillPlan::Income(step));
        }
        waiter.StepUntil(
            [&] { return announced == step || log.Contains(Velmo::Engine::LogLevel::Error, ""); });
        if (log.Contains(Velmo::Engine::LogLevel::Error, "")) return 3;
    }
    return 0;
}
