// "build": screens seeds for the design ramp and writes the four level assets.
#pragma once

#include "tools/levels/LevelsFolder.h"
#include "tools/levels/ToolStreams.h"

#include <CLI/CLI.hpp>

#include <string>

class BuildCommand {
public:
    explicit BuildCommand(CLI::App& app);

    bool Chosen() const { return _command->parsed(); }
    int Run(ToolStreams& streams) const;

private:
    CLI::App* _command;
    std::string _folder = LevelsFolder::Default();
    int _threads = 0;
};
