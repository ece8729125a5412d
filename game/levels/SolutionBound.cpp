#include "game/levels/SolutionBound.h"

#include "game/levels/BoardGeneration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Degree-constrained edge sets, counted cell by cell over a frontier of one bit per edge (laid
// out as in the solution counter), with the number of one-edge cells placed so far (0 to 2).
// The counts are doubles rounded up after every sum, so the result never falls below the true
// number.
class EdgeSetCount {
public:
    EdgeSetCount(const Board& board, std::optional<IntPair> start) {
        const bool transpose = board.Width() > board.Height();
        _columns = transpose ? board.Height() : board.Width();
        _rows = transpose ? board.Width() : board.Height();
        _playable.resize(static_cast<std::size_t>(_rows) * static_cast<std::size_t>(_columns));
        for (int r = 0; r < _rows; ++r) {
            for (int c = 0; c < _columns; ++c) {
                const IntPair cell = transpose ? IntPair{r, c} : IntPair{c, r};
                _playable[Index(r, c)] = board.at(cell) != BoardGeneration::EmptyValue;
                if (start && cell == *start) _start = static_cast<int>(Index(r, c));
            }
        }
    }

    double Run() {
        const std::size_t masks = std::size_t{1} << static_cast<unsigned>(_columns + 1);
        std::vector<double> current(masks * 3, 0.0);
        std::vector<double> next(masks * 3, 0.0);
        current[0] = 1.0;
        for (int r = 0; r < _rows; ++r) {
            for (int c = 0; c < _columns; ++c) {
                std::fill(next.begin(), next.end(), 0.0);
                for (std::size_t mask = 0; mask < masks; ++mask) {
                    for (int ends = 0; ends < 3; ++ends) {
                        const double value = current[mask * 3 + static_cast<std::size_t>(ends)];
                        if (value != 0.0) Step(r, c, mask, ends, value, next);
                    }
                }
                std::swap(current, next);
            }
        }
        return current[2];
    }

private:
    std::size_t Index(int r, int c) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(c);
    }
    bool Playable(int r, int c) const { return r < _rows && c < _columns && _playable[Index(r, c)]; }

    void Step(int r, int c, std::size_t mask, int ends, double value, std::vector<double>& next) const {
        const auto left = static_cast<int>((mask >> static_cast<unsigned>(c)) & 1U);
        const auto up = static_cast<int>((mask >> static_cast<unsigned>(c + 1)) & 1U);
        const std::size_t base = mask & ~(std::size_t{3} << static_cast<unsigned>(c));
        if (!Playable(r, c)) {
            if (left == 0 && up == 0) Add(c, base, ends, value, next);
            return;
        }
        const bool isStart = static_cast<int>(Index(r, c)) == _start;
        const int downs = Playable(r + 1, c) ? 1 : 0;
        const int rights = Playable(r, c + 1) ? 1 : 0;
        for (int down = 0; down <= downs; ++down) {
            for (int right = 0; right <= rights; ++right) {
                const int degree = left + up + down + right;
                if (degree < 1 || degree > 2 || (isStart && degree != 1)) continue;
                const int placed = ends + (degree == 1 ? 1 : 0);
                if (placed > 2) continue;
                const std::size_t edges = base |
                                          (static_cast<std::size_t>(down) << static_cast<unsigned>(c)) |
                                          (static_cast<std::size_t>(right) << static_cast<unsigned>(c + 1));
                Add(c, edges, placed, value, next);
            }
        }
    }

    void Add(int c, std::size_t edges, int ends, double value, std::vector<double>& next) const {
        // After a row's last cell its right edge is empty: shift in the next row's left edge.
        if (c == _columns - 1) edges <<= 1U;
        auto& into = next[edges * 3 + static_cast<std::size_t>(ends)];
        into = std::nextafter(into + value, std::numeric_limits<double>::infinity());
    }

    int _rows = 0;
    int _columns = 0;
    int _start = -1;
    std::vector<bool> _playable;
};

}  // namespace

int SolutionBound::Bits(const Board& board, std::optional<IntPair> start) {
    const auto cells = static_cast<double>(board.Cells().size() -
                                           static_cast<std::size_t>(BoardGeneration::EmptyCount(board)));
    if (cells <= 1) return cells == 1 ? 1 : 0;
    if (std::min(board.Width(), board.Height()) > MaxExactWidth) {
        // A path from a given start has at most four ways on from it and three from each cell after.
        const double bits = 2.0 + (cells - 2.0) * std::log2(3.0) + (start ? 0.0 : std::log2(cells));
        return static_cast<int>(std::ceil(bits)) + 1;
    }
    const double bound = EdgeSetCount(board, start).Run();
    if (bound == 0.0) return 0;
    int exponent = 0;
    std::frexp(bound, &exponent);
    // bound < 2^exponent.
    return exponent;
}
