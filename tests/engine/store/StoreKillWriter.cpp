// Writes key<i> = i for i = first, first + 1, ... into the store in `dataDir`, saving after each
// write and printing "saved i" once the store reports it durable. Three saves go out before it
// waits, so commits also carry several saves at once. The kill test stops it with SIGKILL.
#include "engine/loop/FrameLoop.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/InboxWaiter.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_kill_writer DATA_DIR FIRST_INDEX\n");
        return 2;
    }
    const int first = std::atoi(argv[2]);
    Velmo::Engine::FrameLoop loop;
    Velmo::Testing::InboxWaiter waiter(loop);
    Velmo::Engine::SqliteSettingsStore store(argv[1], &loop.Inbox());
    if (!store.IsOnDisk()) return 1;
    constexpr int kSavesPerWait = 3;
    int printed = first - 1;
    // Bounded so that a writer whose test died does not run forever.
    for (int i = first; i < first + 100000; ++i) {
        store.SetInt("key" + std::to_string(i), i);
        if (!store.Save()) return 1;
        store.WhenSaved([i, &printed] {
            std::printf("saved %d\n", i);
            std::fflush(stdout);
            printed = i;
        });
        if ((i - first) % kSavesPerWait == kSavesPerWait - 1) waiter.StepUntil([&] { return printed == i; });
    }
    return 0;
}
