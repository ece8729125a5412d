// "check": verifies the shipped level assets and names the first bad entry.
#pragma once

#include "tools/levels/LevelsFolder.h"
#include "tools/levels/ToolStreams.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

class CheckCommand {
public:
    explicit CheckCommand(CLI::App& app);

    bool Chosen() const { return _command->parsed(); }
    int Run(ToolStreams& streams) const;

private:
    CLI::App* _command;
    std::string _folder = LevelsFolder::Default();
    std::int32_t _cellPool = 99;
    bool _screen = false;
};
