// The user manager's tools as the reminder timer calls them: `systemd-run` and `systemctl` first on
// PATH, each recording its arguments and exiting with the code the test chooses.
#pragma once

#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmo::Testing {

// PATH belongs to the whole process, so tools started by name anywhere in it reach the fakes while
// the object lives. Create it before the code under test runs a tool. It cannot be copied: a
// second destructor would put PATH back a second time.
class FakeUserManager {
public:
    explicit FakeUserManager(int runExit = 0) {
        for (const char* tool : {"systemd-run", "systemctl"}) {
            const auto script = _folder.Path() / tool;
            // Writes one argument per line and closes the call with an --end-- line, which Calls()
            // splits on. The -- after printf keeps the marker from being read as an option.
            // runExit applies to systemd-run alone; systemctl exits with 0.
            std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << Log(tool).string()
                                  << "'\nprintf -- '--end--\\n' >> '" << Log(tool).string() << "'\nexit "
                                  << (std::string(tool) == "systemd-run" ? runExit : 0) << "\n";
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        // An unset PATH stays nullopt, so the destructor can tell it from an empty one and unset
        // it again.
        if (const char* path = std::getenv("PATH")) _previousPath = path;
        const std::string path = _folder.Path().string() + ":" + _previousPath.value_or("/usr/bin:/bin");
        setenv("PATH", path.c_str(), 1);
    }
    ~FakeUserManager() {
        if (_previousPath) {
            setenv("PATH", _previousPath->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }
    FakeUserManager(const FakeUserManager&) = delete;
    FakeUserManager& operator=(const FakeUserManager&) = delete;

    // Each call of `tool` ("systemd-run" or "systemctl"), as its arguments.
    std::vector<std::vector<std::string>> Calls(const std::string& tool) const {
        // A tool that was never run has no log file, so the stream fails to open and the list is
        // empty.
        std::vector<std::vector<std::string>> calls;
        std::ifstream log(Log(tool));
        std::vector<std::string> call;
        for (std::string line; std::getline(log, line);) {
            if (line == "--end--") {
                calls.push_back(std::exchange(call, {}));
            } else {
                call.push_back(line);
            }
        }
        return calls;
    }

private:
    std::filesystem::path Log(const std::string& tool) const { return _folder.Path() / (tool + ".log"); }

    TempDir _folder;
    std::optional<std::string> _previousPath;
};

}  // namespace Velmo::Testing
