// One run of the daily bonus on the settings store in DATA_DIR, for the SIGKILL test, with the
// clock at 2027-01-01 09:00 and a bonus due since the day before. "pay": claims the bonus,
// prints "paid" at once and goes on running until it is killed. "read": runs the bonus for a few
// frames (claiming it if it is on offer) and prints "<credits at start> <credits> <payments of
// this run> <dbl> <dbt>".
#include "engine/store/SqliteSettingsStore.h"
#include "tests/features/dailybonus/DailyBonusSession.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace DailyBonusTest;
using Velmo::Common::PersistedKeys;

namespace {

constexpr int Interval = 24 * 60;

int Pay(Velmo::Engine::SqliteSettingsStore& store) {
    DailyBonusSession world(store, Config(Interval, {10, 20}));
    world.loop.Step();
    if (!world.PresentQueued()) return 1;
    std::printf("paid\n");
    std::fflush(stdout);
    for (;;) world.loop.Step();
}

int Read(Velmo::Engine::SqliteSettingsStore& store) {
    DailyBonusSession world(store, Config(Interval, {10, 20}));
    const int before = world.User()->Credits();
    world.loop.Step();
    world.PresentQueued();
    if (!store.Flush(std::chrono::seconds(10))) return 1;
    std::printf("%d %d %zu %d %s\n", before, world.User()->Credits(), world.ledger.size(),
                store.GetInt(PersistedKeys::DailyBonusLast, -1),
                store.GetString(PersistedKeys::DailyBonusTime).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "pay" && mode != "read") {
        std::fprintf(stderr, "usage: daily_bonus_kill_probe pay|read DATA_DIR\n");
        return 2;
    }
    Velmo::Engine::SqliteSettingsStore store(argv[2]);
    if (!store.IsOnDisk()) return 1;
    setenv("TZ", "UTC", 1);
    if (!store.HasKey(PersistedKeys::DailyBonusTime)) {
        store.SetString(PersistedKeys::DailyBonusTime, std::to_string(StartTicks - Ticks::PerDay));
        if (!store.Flush(std::chrono::seconds(10))) return 1;
    }
    return mode == "pay" ? Pay(store) : Read(store);
}
