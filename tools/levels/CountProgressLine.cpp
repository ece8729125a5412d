/*
 * Shows a count's progress on one terminal line that is rewritten in place. Show may be called for
 * each cell, as it limits its own output; Finish must come before other output to that terminal.
 */
#include "tools/levels/CountProgressLine.h"

#include <fmt/format.h>

#include <ostream>
#include <utility>

namespace {

constexpr auto Quiet = std::chrono::seconds(1);
constexpr auto Between = std::chrono::milliseconds(100);

}  // namespace

CountProgressLine::CountProgressLine(std::ostream& err, bool interactive, Clock clock)
    : _err(err), _interactive(interactive), _clock(std::move(clock)), _began(_clock()), _shownAt(_began) {}

void CountProgressLine::Show(int board, const SolutionCounter::Progress& progress) {
    if (!_interactive) return;
    // The estimate is fed even when nothing is printed, because it compares whole rows and would
    // have gaps otherwise.
    const auto peak = _estimate.Add(progress);
    const auto now = _clock();
    if (now - _began < Quiet || (_shown && now - _shownAt < Between)) return;
    _shown = true;
    _shownAt = now;
    _err << '\r'
         << fmt::format(
                "board {}: row {}/{}, column {}/{}, {} states, {} bytes per state, {} MB, peak about {} MB",
                board, progress.row + 1, progress.rows, progress.column + 1, progress.columns,
                progress.states, progress.states == 0 ? 0 : progress.bytes / progress.states,
                progress.bytes >> 20U, peak >> 20U)
         << "\x1b[K" << std::flush;
}

void CountProgressLine::Finish() {
    _estimate = {};
    // The flag is cleared as it is read, so a second call writes nothing.
    if (std::exchange(_shown, false)) _err << "\r\x1b[K" << std::flush;
}
