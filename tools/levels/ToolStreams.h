// The standard streams of one run of the level tool, so that tests can give their own.
#pragma once

#include <iosfwd>

struct ToolStreams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // Whether stderr is a terminal that can show a progress line.
    bool interactive = false;
};
