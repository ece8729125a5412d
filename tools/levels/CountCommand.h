// "count": reads boards in their text form and prints each one's number of solutions, within a
// memory bound (exit code 2 past it), on every core by default. A count that takes longer than a
// second shows where it stands on a terminal's standard error.
#pragma once

#include "tools/levels/ToolStreams.h"

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>

class CountCommand {
public:
    explicit CountCommand(CLI::App& app);

    bool Chosen() const { return _command->parsed(); }
    int Run(ToolStreams& streams) const;

    // The memory a count may take by default: a quarter of the machine's, and no more than half
    // of what is available, so that a count too large fails before the machine swaps.
    static std::size_t DefaultMemoryMB();
    static int DefaultThreads();

private:
    CLI::App* _command;
    bool _anyStart = false;
    std::string _max;
    std::string _full;
    std::string _start;
    std::string _method = "frontier";
    std::size_t _memoryMB = DefaultMemoryMB();
    int _threads = DefaultThreads();
};
