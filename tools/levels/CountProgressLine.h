// The line a long count keeps rewriting on a terminal's standard error: where the frontier has
// reached, how many states it holds, the memory they take (in all and per state) and where that
// memory is heading. Quiet for the first second, so
// quick counts print nothing, and always quiet when standard error is not a terminal.
#pragma once

#include "game/levels/SolutionCounter.h"
#include "tools/levels/CountPeakEstimate.h"

#include <chrono>
#include <functional>
#include <iosfwd>

class CountProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    CountProgressLine(std::ostream& err, bool interactive, Clock clock = std::chrono::steady_clock::now);

    void Show(int board, const SolutionCounter::Progress& progress);
    // Clears the line, if one was shown.
    void Finish();

private:
    std::ostream& _err;
    bool _interactive;
    Clock _clock;
    std::chrono::steady_clock::time_point _began;
    std::chrono::steady_clock::time_point _shownAt;
    bool _shown = false;
    CountPeakEstimate _estimate;
};
