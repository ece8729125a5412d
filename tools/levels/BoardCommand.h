// "board": prints the board of a seed, or with --enumerate every candidate board of the walk.
#pragma once

#include "tools/levels/ToolStreams.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

class BoardCommand {
public:
    explicit BoardCommand(CLI::App& app);

    bool Chosen() const { return _command->parsed(); }
    int Run(ToolStreams& streams) const;

private:
    CLI::App* _command;
    std::int32_t _seed = 0;
    std::string _size;
    std::string _holes;
    bool _enumerate = false;
};
