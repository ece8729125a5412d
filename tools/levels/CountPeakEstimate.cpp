/*
 * Predicts peak memory by comparing the state count at a column with the same column in the two
 * rows before. Cells must arrive in order, since a changed row number shifts the stored rows.
 * Until there are two earlier rows to compare, or when growth has stopped, the answer is the most
 * bytes seen.
 */
#include "tools/levels/CountPeakEstimate.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// How fast the growth factor may fall off at the slowest: past it the estimate would run away.
constexpr double SlowestFallOff = 0.9;

}  // namespace

std::size_t CountPeakEstimate::Add(const SolutionCounter::Progress& progress) {
    const auto columns = static_cast<std::size_t>(std::max(progress.columns, 1));
    if (progress.row != _row) {
        _row = progress.row;
        _rowBefore = std::exchange(_lastRow, std::exchange(_thisRow, std::vector<std::size_t>(columns, 0)));
    }
    const auto column = static_cast<std::size_t>(progress.column);
    if (column < _thisRow.size()) _thisRow[column] = progress.states;
    _mostBytes = std::max(_mostBytes, progress.bytes);
    _mostStates = std::max(_mostStates, progress.states);
    if (_rowBefore.size() != columns || _lastRow[column] == 0 || _rowBefore[column] == 0 ||
        progress.states == 0)
        return _mostBytes;
    const double last = static_cast<double>(_lastRow[column]);
    const double growth = std::log(static_cast<double>(progress.states) / last);
    if (growth <= 0) return _mostBytes;
    const double growthBefore = std::log(last / static_cast<double>(_rowBefore[column]));
    // With 100, 200 and now 300 states at a column, growth falls from ln 2 to ln 1.5, a ratio of
    // 0.585. One remaining row adds 0.585 * 0.405 = 0.237, giving about 380 states.
    const double fallOff = growthBefore > growth ? growth / growthBefore : SlowestFallOff;
    double total = 0;
    double step = growth;
    for (int row = progress.row + 1; row < progress.rows; ++row) {
        step *= std::min(fallOff, SlowestFallOff);
        total += step;
    }
    const double states = static_cast<double>(progress.states) * std::exp(total);
    const double bytesPerState = static_cast<double>(_mostBytes) / static_cast<double>(_mostStates);
    return std::max(_mostBytes, static_cast<std::size_t>(std::min(states * bytesPerState, 1e18)));
}
