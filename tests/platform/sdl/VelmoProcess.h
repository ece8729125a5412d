// Runs the velmo program (optionally under xvfb-run) as a child process and collects what it
// printed and how it ended, for tests of the command line and of the real window.
#pragma once

#include "tests/support/TempDir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace VelmoTest {

struct ProcessResult {
    int exitCode = -1;
    // Standard output and standard error, interleaved.
    std::string output;
};

// Runs `program` with `arguments` and this process's environment, where the `environment`
// entries ("NAME=value") replace or add variables, and waits for it to end.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment = {});

// The xvfb-run found on PATH, or empty.
std::filesystem::path FindXvfbRun();

// A fresh empty folder under the system's temporary folder, removed when it goes.
using TempFolder = Velmo::Testing::TempDir;

}  // namespace VelmoTest
