// One run of the program that opens an address with the desktop's handler for it (xdg-open):
// started without a shell, the address its one argument, and watched through a process
// descriptor, so that a poll hears it end beside other descriptors. Nothing waits on it: a handler
// that is never reaped (the game stopped first) ends on its own once the game is gone.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace Velmo::Sdl {

class HandlerProcess {
public:
    // The running handler, or none with `error` set when it could not be started. Without process
    // descriptors (a kernel older than 5.3) it runs unwatched: Descriptor() is -1, which poll skips.
    static std::optional<HandlerProcess> Start(const std::string& program, const std::string& address,
                                               std::string& error);

    HandlerProcess(HandlerProcess&& other) noexcept;
    HandlerProcess& operator=(HandlerProcess&& other) noexcept;
    HandlerProcess(const HandlerProcess&) = delete;
    HandlerProcess& operator=(const HandlerProcess&) = delete;
    ~HandlerProcess();

    // Readable once the handler has ended.
    int Descriptor() const { return _descriptor; }
    const std::string& Address() const { return _address; }
    // Once the descriptor is readable: the handler's exit code, or none when a signal ended it.
    // Reaping a handler that still runs waits for its end.
    std::optional<int> Reap();

private:
    HandlerProcess(pid_t pid, int descriptor, std::string address);

    pid_t _pid = 0;
    int _descriptor = -1;
    std::string _address;
};

}  // namespace Velmo::Sdl
