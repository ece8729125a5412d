// "count": reads boards in their text form and prints each one's number of solutions.
#pragma once

#include "tools/levels/ToolStreams.h"

#include <CLI/CLI.hpp>

#include <string>

class CountCommand {
public:
    explicit CountCommand(CLI::App& app);

    bool Chosen() const { return _command->parsed(); }
    int Run(ToolStreams& streams) const;

private:
    CLI::App* _command;
    bool _anyStart = false;
    std::string _max;
    std::string _full;
    std::string _start;
    std::string _method = "frontier";
};
