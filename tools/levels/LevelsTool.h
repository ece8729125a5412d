// The level-design tool: one subcommand per job (board, count, screen, build, check, code,
// report).
#pragma once

#include "tools/levels/ToolStreams.h"

#include <iosfwd>
#include <string>
#include <vector>

class LevelsTool {
public:
    LevelsTool(std::istream& in, std::ostream& out, std::ostream& err);

    int Run(int argc, const char* const* argv);
    // Arguments after the program name.
    int Run(const std::vector<std::string>& args);

private:
    ToolStreams _streams;
};
