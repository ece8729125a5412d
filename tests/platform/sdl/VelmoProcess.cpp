/*
 * Starts a child process with its output going into a pipe, and looks up the helper script on
 * PATH. RunProcess reads the pipe to its end before it collects the exit status. A failed pipe
 * throws, whereas a program that cannot be started comes back as a result whose exitCode is still
 * -1 and whose output gives the reason.
 */
#include "tests/platform/sdl/VelmoProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace VelmoTest {

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    std::vector<std::string> args{program};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers refer to the strings in args, which must not grow or change until the spawn
    // is done.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // Entries given replace inherited ones of the same name: getenv finds the first.
    const auto overridden = [&environment](const std::string& entry) {
        const std::string name = entry.substr(0, entry.find('='));
        for (const auto& given : environment)
            if (given.substr(0, given.find('=')) == name) return true;
        return false;
    };
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (!overridden(*entry)) env.emplace_back(*entry);
    env.insert(env.end(), environment.begin(), environment.end());
    std::vector<char*> envp;
    for (auto& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or the read loop would never see end of file.
    close(pipeEnds[1]);
    ProcessResult result;
    if (spawned != 0) {
        close(pipeEnds[0]);
        result.output = "cannot start " + program + ": " + std::strerror(spawned);
        return result;
    }
    char buffer[4096];
    // Reading comes before waitpid because a child that fills the pipe blocks until someone
    // empties it.
    for (ssize_t read = 0; (read = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, static_cast<std::size_t>(read));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal follows the shell's convention: SIGABRT, 6, gives 134.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::filesystem::path FindXvfbRun() {
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        // With no colon left, find returns npos and substr takes the whole remainder, the last
        // folder.
        const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / "xvfb-run";
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        rest = colon == std::string::npos ? "" : rest.substr(colon + 1);
    }
    return {};
}

}  // namespace VelmoTest
