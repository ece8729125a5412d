#include "engine/log/Log.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

extern char** environ;

using namespace Velmo::Engine;
using Velmo::Testing::TempDir;

namespace {

// Starts the writer with its stdout on a pipe; reads "saved i" lines, kills it with SIGKILL after
// `killAfter` of them, then reads what it had printed before dying. Returns the last saved index,
// or first - 1 when none was saved.
int RunWriterAndKill(const std::filesystem::path& dir, int first, int killAfter) {
    int out[2];
    if (pipe(out) != 0) ADD_FAILURE() << "pipe failed";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const std::string dirArg = dir.string();
    const std::string firstArg = std::to_string(first);
    char* argv[] = {const_cast<char*>(STORE_KILL_WRITER), const_cast<char*>(dirArg.c_str()),
                    const_cast<char*>(firstArg.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, STORE_KILL_WRITER, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        ADD_FAILURE() << "could not start " << STORE_KILL_WRITER;
        return first - 1;
    }

    FILE* lines = fdopen(out[0], "r");
    int lastSaved = first - 1;
    int seen = 0;
    if (killAfter == 0) kill(pid, SIGKILL);
    int index = 0;
    while (std::fscanf(lines, "saved %d\n", &index) == 1) {
        EXPECT_EQ(index, lastSaved + 1);
        lastSaved = index;
        if (++seen == killAfter) kill(pid, SIGKILL);
    }
    std::fclose(lines);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "writer ended by itself, status " << status;
    return lastSaved;
}

TEST(SqliteSettingsStoreKill, EverySaveThatReturnedSurvivesSigkillAtRandomMoments) {
    TempDir dir;
    std::random_device device;
    const unsigned seed = device();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    int lastSaved = -1;
    for (int round = 0; round < 30; ++round) {
        // Round 0 kills the writer before it can save, often while it creates the file.
        const int killAfter = round == 0 ? 0 : static_cast<int>(random() % 25);
        lastSaved = RunWriterAndKill(dir.Path(), lastSaved + 1, killAfter);

        LogCapture log;
        const SqliteSettingsStore store(dir.Path());
        ASSERT_TRUE(store.IsOnDisk());
        EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "round " << round << ": " << log.AllText();
        for (int i = 0; i <= lastSaved; ++i)
            ASSERT_EQ(store.GetInt("key" + std::to_string(i), -1), i) << "round " << round << ", key" << i;
        // The write in flight at the kill may or may not have landed, but never half.
        const auto inFlight = "key" + std::to_string(lastSaved + 1);
        EXPECT_EQ(store.GetInt(inFlight, lastSaved + 1), lastSaved + 1);
    }
    EXPECT_GT(lastSaved, 30) << "the writer hardly ever saved: the test checked little";
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

}  // namespace
