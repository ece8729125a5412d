// Runs a test helper program as a separate process with its standard output on a pipe, so a test
// can read what it printed, stop it with a signal and see how it ended.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace UserTest {

class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, out[1]);
        std::vector<std::string> args{program};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0) {
            close(out[0]);
            throw std::runtime_error("could not start " + program);
        }
        _output = fdopen(out[0], "r");
    }
    ~ChildProcess() {
        if (_pid > 0) {
            kill(_pid, SIGKILL);
            Wait();
        }
        if (_output) std::fclose(_output);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line printed, without its end; false at the end of the output.
    bool ReadLine(std::string& line) {
        line.clear();
        for (int c; (c = std::fgetc(_output)) != EOF;) {
            if (c == '\n') return true;
            line += static_cast<char>(c);
        }
        return !line.empty();
    }

    void Kill() { kill(_pid, SIGKILL); }

    // The wait status of the ended process.
    int Wait() {
        int status = 0;
        if (_pid > 0) waitpid(_pid, &status, 0);
        _pid = -1;
        return status;
    }

private:
    pid_t _pid = -1;
    FILE* _output = nullptr;
};

}  // namespace UserTest
