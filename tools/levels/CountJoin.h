// "count --join": joins the residue lines of `count --residues K/N` runs into each board's exact
// count, after checking that the lines describe the same boards and hold enough residues.
#pragma once

#include "tools/levels/ToolStreams.h"

#include <string>
#include <vector>

class CountJoin {
public:
    // Prints one count per board, in board order; 1 with a message on standard error when a file
    // cannot be read, a line is not a residue line, the files disagree or residues are missing.
    static int Run(const std::vector<std::string>& files, ToolStreams& streams);
};
