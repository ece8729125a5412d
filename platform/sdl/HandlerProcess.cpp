/*
 * Spawns the program, opens a descriptor on the new process and ties both to one movable owner.
 * The destructor closes the descriptor but neither ends nor reaps the process. Reap collects the
 * exit status, which the system hands out once, so call it a single time per handler.
 */
#include "platform/sdl/HandlerProcess.h"

#include "engine/log/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

// POSIX leaves this declaration to the program; it is passed on so that the handler inherits the
// game's environment.
extern char** environ;

namespace Velmo::Sdl {

namespace {

// 0 when it could not be started; standard input and output on /dev/null, errors where the game's go.
pid_t Spawn(const std::string& program, const std::string& address, std::string& error) {
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Searches PATH when the name has no slash. It returns the error number rather than setting
    // errno, so that result is what strerror gets.
    const int failure = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure == 0) return pid;
    error = program + ": " + std::strerror(failure);
    return 0;
}

}  // namespace

std::optional<HandlerProcess> HandlerProcess::Start(const std::string& program, const std::string& address,
                                                    std::string& error) {
    const pid_t pid = Spawn(program, address, error);
    if (pid == 0) return std::nullopt;
    // Until it is reaped the process keeps its id, so the descriptor cannot name another one.
    // The system call itself: this C library's header declares its wrapper without C linkage.
    const int descriptor = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    // The handler already runs here, so this failure is logged and the start still succeeds.
    if (descriptor < 0)
        Engine::Log::Warning("{} runs unwatched, its end unheard: {}", program, std::strerror(errno));
    return HandlerProcess(pid, descriptor, address);
}

HandlerProcess::HandlerProcess(pid_t pid, int descriptor, std::string address)
    : _pid(pid), _descriptor(descriptor), _address(std::move(address)) {}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
HandlerProcess::HandlerProcess(HandlerProcess&& other) noexcept
    : _pid(std::exchange(other._pid, 0)),
      _descriptor(std::exchange(other._descriptor, -1)),
      _address(std::move(other._address)) {}

// Swapping hands this object's old descriptor to `other`, whose destructor closes it; moving an
// object onto itself changes nothing.
HandlerProcess& HandlerProcess::operator=(HandlerProcess&& other) noexcept {
    std::swap(_pid, other._pid);
    std::swap(_descriptor, other._descriptor);
    std::swap(_address, other._address);
    return *this;
}

HandlerProcess::~HandlerProcess() {
    if (_descriptor >= 0) close(_descriptor);
}

std::optional<int> HandlerProcess::Reap() {
    int status = 0;
    pid_t reaped = 0;
    // A signal arriving during the wait makes waitpid fail with EINTR, which says nothing about
    // the handler, so the call is repeated.
    do {
        reaped = waitpid(_pid, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    // `status` is filled in only when waitpid succeeds, so that is tested first.
    if (reaped < 0 || !WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace Velmo::Sdl
