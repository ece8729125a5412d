// "count": reads boards in their text form and prints each one's number of solutions, within a
// memory bound (exit code 2 past it), on every core by default. A count that takes longer than a
// second shows where it stands on a terminal's standard error. The count can also be printed
// modulo a number, or as one group of the residues an exact count is joined from, so that one
// large count runs as independent jobs; "--join" joins their lines.
#pragma once

#include "tools/levels/ToolStreams.h"

#include <CLI/CLI.hpp>

#include "game/levels/Board.h"
#include "game/levels/IntPair.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    // The boards to count and their starts (nullopt: any), or an exit code after an error.
    int ReadBoards(ToolStreams& streams, std::vector<Board>& boards,
                   std::vector<std::optional<IntPair>>& starts) const;
    // Prints one board's count as asked; an exit code other than 0 after an error.
    int CountBoard(ToolStreams& streams, int number, const Board& board, std::optional<IntPair> start) const;

    CLI::App* _command;
    bool _anyStart = false;
    std::string _max;
    std::string _full;
    std::string _start;
    std::string _method = "frontier";
    std::size_t _memoryMB = DefaultMemoryMB();
    int _threads = DefaultThreads();
    std::uint64_t _modulus = 0;
    std::string _residues;
    std::vector<std::string> _join;
};
