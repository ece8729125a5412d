/*
 * Starts programs with posix_spawnp and either waits for the exit code or leaves them running.
 * Both public calls go through Spawn, which builds the argument array, points standard input and
 * output at /dev/null and passes on this process's environment. Standard error stays as inherited.
 */
#include "platform/notifications/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace Velmo::Platform {

namespace {

// Starts `argv` with standard input and output on /dev/null; 0 or the process id.
pid_t Spawn(const std::vector<std::string>& argv, short flags, std::string& error) {
    if (argv.empty()) {
        error = "no program";
        return 0;
    }
    std::vector<char*> args;
    // The array borrows the strings of argv, which outlive the call; the null after them marks its
    // end.
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, flags);
    pid_t pid = 0;
    // The error number is the return value, so errno is not consulted.
    const int failure = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure == 0) return pid;
    error = std::string(argv[0]) + ": " + std::strerror(failure);
    return 0;
}

}  // namespace

std::optional<int> ChildProcess::Run(const std::vector<std::string>& argv, std::string& error) {
    const pid_t pid = Spawn(argv, 0, error);
    if (pid == 0) return std::nullopt;
    int status = 0;
    // A signal handled by this process can interrupt the wait while the child still runs, so the
    // wait begins again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno == EINTR) continue;
        error = std::string(argv[0]) + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // A program that exits with 3 gives 3; one killed by signal 9 gives no code, only the text
    // below.
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    error = argv[0] + " ended by signal " + std::to_string(WTERMSIG(status));
    return std::nullopt;
}

bool ChildProcess::Start(const std::vector<std::string>& argv, std::string& error) {
    // True says only that the program started: nothing here waits for it or learns its exit code.
    return Spawn(argv, POSIX_SPAWN_SETSID, error) != 0;
}

}  // namespace Velmo::Platform
