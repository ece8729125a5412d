// Programs the reminders start: the user manager's tools and the game itself, each from an
// argument vector found on PATH, never through a shell.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velmo::Platform {

class ChildProcess {
public:
    // Runs `argv` to its end with its output discarded; its exit code, or none with `error` set when
    // it could not be started or did not exit normally.
    static std::optional<int> Run(const std::vector<std::string>& argv, std::string& error);
    // Starts `argv` in a session of its own and leaves it running; false with `error` set when it
    // could not be started.
    static bool Start(const std::vector<std::string>& argv, std::string& error);
};

}  // namespace Velmo::Platform
