// Writes key<i> = i for i = first, first + 1, ... into the store in `dataDir`, saving after each
// write and printing "saved i" once Save has returned. The kill test stops it with SIGKILL.
#include "engine/store/SqliteSettingsStore.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: store_kill_writer DATA_DIR FIRST_INDEX\n");
        return 2;
    }
    const int first = std::atoi(argv[2]);
    Velmo::Engine::SqliteSettingsStore store(argv[1]);
    if (!store.IsOnDisk()) return 1;
    // Bounded so that a writer whose test died does not run forever.
    for (int i = first; i < first + 100000; ++i) {
        store.SetInt("key" + std::to_string(i), i);
        if (!store.Save()) return 1;
        std::printf("saved %d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
