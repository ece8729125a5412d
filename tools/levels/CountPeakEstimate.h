// Where a count's memory is heading, from the progress it reports after each cell: the states
// at one column grow row after row by a factor that itself falls off; the estimate carries that
// on to the last row, at the bytes per state seen so far.
#pragma once

#include "game/levels/SolutionCounter.h"

#include <cstddef>
#include <vector>

class CountPeakEstimate {
public:
    // Takes each cell's progress in order and answers the most bytes the count is expected to
    // hold at once: never below what it has held.
    std::size_t Add(const SolutionCounter::Progress& progress);

private:
    // States after each column of the row before last, of the last row and of this row.
    std::vector<std::size_t> _rowBefore;
    std::vector<std::size_t> _lastRow;
    std::vector<std::size_t> _thisRow;
    int _row = -1;
    std::size_t _mostBytes = 0;
    std::size_t _mostStates = 0;
};
