/*
 * Generates boards by a seeded random walk over a grid and measures the boards that result.
 * GetBoardArray seeds the shared generator through GetStarting, numbers the cells as the walk
 * passes them and reports a board once the path is long enough; a walk that gets stuck too early
 * reports nothing. The checks read a finished board: some count neighbours along the path, others
 * flood-fill the groups of empty cells. The neighbour order y+1, y-1, x+1, x-1 is shared by the
 * masks, offsets and lookup tables, so it must change everywhere together.
 */
#include "game/levels/BoardGeneration.h"

#include "engine/random/Random.h"

#include <algorithm>
#include <array>
#include <limits>

using Velmo::Engine::SharedRandom;

namespace {

// OpenCount[mask]: free neighbours in a 4-bit mask (a table: the portable build has no popcount
// instruction).
constexpr std::array<std::int32_t, 16> OpenCount = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

// NthOpen[mask][r]: which neighbour (in the neighbour order) is the r-th free one of a 4-bit mask.
constexpr auto NthOpen = [] {
    std::array<std::array<std::uint8_t, 4>, 16> table{};
    for (unsigned mask = 0; mask < 16; ++mask) {
        unsigned r = 0;
        for (std::uint8_t k = 0; k < 4; ++k) {
            // Mask 0b1010 has neighbours 1 and 3 free, so its row starts 1, 3. The remaining
            // entries stay 0 and are not meant to be drawn.
            if ((mask >> k) & 1U) table[mask][r++] = k;
        }
    }
    return table;
}();

// One step of the walk, written without branches on the cells: whether a random walk's
// neighbours are free is unpredictable, and mispredicted tests would cost more than the step.
inline bool Step(const Board& board, IntPair current, IntPair& next) {
    // At a dead end the caller therefore gets its own cell back along with false.
    next = current;
    const auto [x, y] = current;
    const auto height = static_cast<std::size_t>(board.Height());
    const auto* cells = board.Cells().data();
    const std::size_t at = static_cast<std::size_t>(x) * height + static_cast<std::size_t>(y);
    const std::array<bool, 4> inside = {y + 1 < board.Height(), y > 0, x + 1 < board.Width(), x > 0};
    // At an edge some of these indices wrap or point into another column; they are used only where
    // `inside` is true.
    const std::array<std::size_t, 4> index = {at + 1, at - 1, at + height, at - height};
    unsigned mask = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        // A neighbour outside the board reads the current cell instead, which keeps the access in
        // range; the & with `inside` then drops its bit.
        const bool free = cells[inside[k] ? index[k] : at] == BoardGeneration::EmptyValue;
        mask |= static_cast<unsigned>(inside[k] & free) << k;
    }
    if (mask == 0) return false;
    const auto k = NthOpen[mask][static_cast<std::size_t>(SharedRandom::Range(0, OpenCount[mask]))];
    const std::array<IntPair, 4> around = {IntPair{x, y + 1}, IntPair{x, y - 1}, IntPair{x + 1, y},
                                           IntPair{x - 1, y}};
    next = around[k];
    return true;
}

// The walk's working grid: the order numbers of the path so far, 0 for free cells, with a border
// of -1 around the grid so that a step reads its four neighbours without bounds tests.
// Column-major like Board. A Board is made of it only for a reported board, which spares the
// many walks that fail an allocation.
class WalkGrid {
public:
    // Adds one border cell on each side. A 3 x 4 grid gets a stride of 6 and 30 cells, and its
    // cell (0, 0) lies at index 7.
    explicit WalkGrid(IntPair size)
        : _size(size),
          _stride(static_cast<std::size_t>(size.y) + 2),
          _offsets{1, 0 - std::size_t{1}, _stride, 0 - _stride} {
        const auto cells = (static_cast<std::size_t>(size.x) + 2) * _stride;
        if (cells > _small.size()) _large.resize(cells);
        _cells = cells > _small.size() ? _large.data() : _small.data();
        // Everything becomes border first, then the inner part of each column is opened. The small
        // buffer starts uninitialised, so this fill is also what gives it values.
        std::fill_n(_cells, cells, -1);
        for (std::int32_t x = 0; x < size.x; ++x) std::fill_n(_cells + Index({x, 0}), size.y, 0);
    }
    // `_cells` may point into this object's own buffer, so a member-wise copy would point into the
    // source object.
    WalkGrid(const WalkGrid&) = delete;
    WalkGrid& operator=(const WalkGrid&) = delete;

    std::size_t Index(IntPair cell) const {
        return (static_cast<std::size_t>(cell.x) + 1) * _stride + static_cast<std::size_t>(cell.y) + 1;
    }
    std::int32_t& operator[](std::size_t index) { return _cells[index]; }

    // Bit k set when neighbour k (in the neighbour order) is free; `count` gets the number of
    // free ones (summed rather than looked up: it is on the walk's critical path).
    unsigned FreeMask(std::size_t index, std::int32_t& count) const {
        const std::array<unsigned, 4> free = {static_cast<unsigned>(_cells[index + 1] == 0),
                                              static_cast<unsigned>(_cells[index - 1] == 0),
                                              static_cast<unsigned>(_cells[index + _stride] == 0),
                                              static_cast<unsigned>(_cells[index - _stride] == 0)};
        count = static_cast<std::int32_t>(free[0] + free[1] + free[2] + free[3]);
        return free[0] | free[1] << 1U | free[2] << 2U | free[3] << 3U;
    }
    // Index step to neighbour k (wrapping arithmetic for the negative ones).
    std::size_t Offset(std::size_t k) const { return _offsets[k]; }

    Board ToBoard() const {
        Board board(_size.x, _size.y);
        for (std::int32_t x = 0; x < _size.x; ++x) {
            // Index skips the border, so only the inner cells reach the board.
            for (std::int32_t y = 0; y < _size.y; ++y) board.at(x, y) = _cells[Index({x, y})];
        }
        return board;
    }

private:
    IntPair _size;
    std::size_t _stride;
    std::array<std::size_t, 4> _offsets;
    // Level boards fit the small buffer.
    std::array<std::int32_t, 256> _small;
    // Stays empty unless the grid with its border exceeds the small buffer: 14 x 14 needs 16 x 16
    // = 256 cells and still fits.
    std::vector<std::int32_t> _large;
    std::int32_t* _cells;
};

// One random step of the walk from the cell at `index`; false (no draw) at a dead end. `random`
// is the shared generator, looked up once per walk.
inline bool WalkStep(Velmo::Engine::Random& random, const WalkGrid& grid, std::size_t& index) {
    std::int32_t count = 0;
    const unsigned mask = grid.FreeMask(index, count);
    if (mask == 0) return false;
    // One draw picks a rank among the free neighbours, and the table turns it into a direction.
    // The number of draws per step is part of what a seed produces.
    const auto k = NthOpen[mask][static_cast<std::size_t>(random.Range(0, count))];
    index += grid.Offset(k);
    return true;
}

}  // namespace

// Visits the neighbours that lie on the board, whatever their value. The cell is passed by value,
// so a visitor may change the container it came from.
template <typename Visit>
void BoardGeneration::ForEachNeighbour(const Board& board, IntPair cell, Visit&& visit) {
    const std::array<IntPair, 4> neighbours = {IntPair{cell.x, cell.y + 1}, IntPair{cell.x, cell.y - 1},
                                               IntPair{cell.x + 1, cell.y}, IntPair{cell.x - 1, cell.y}};
    for (const auto& n : neighbours) {
        if (board.Contains(n)) visit(n);
    }
}

bool BoardGeneration::GetBoardArray(std::int32_t seed,
                                    const Velmo::Common::LevelDesign::GameDesignDefinition::Item& definition,
                                    std::optional<Board>& board) {
    // Cleared first, so a failed walk leaves no earlier board behind.
    board.reset();
    // Mode 0 abandons its grid after the one report, so the board can be moved out of it.
    return GetBoardArray(
        seed, definition.size, definition.emtpyCellBounds,
        [&board](Board& found) { board = std::move(found); }, 0);
}

bool BoardGeneration::GetBoardArray(std::int32_t seed, IntPair size, IntPair emptyCellBounds,
                                    const FoundBoard& found, std::int32_t mode) {
    if (size.x < 1 || size.y < 1) return false;
    const std::int64_t total = static_cast<std::int64_t>(size.x) * size.y;
    if (total > MaxGridCells) return false;
    // The bounds give the fewest and most empty cells, so they swap roles as path lengths. A 5 x 5
    // grid with bounds (3, 6) accepts lengths from lo = 19 to hi = 22, with a band of 3.
    const std::int64_t lo = total - emptyCellBounds.y;
    const std::int64_t hi = total - emptyCellBounds.x;
    // The difference is taken in 64 bits, where it cannot overflow, and then clamped to the 32-bit
    // range that Range is given.
    const auto band = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(emptyCellBounds.y) - emptyCellBounds.x,
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));

    WalkGrid grid(size);
    // GetStarting reseeds the shared generator, so it must run before the first step. Adding,
    // removing or reordering a draw after it changes the boards that existing seeds give.
    std::size_t current = grid.Index(GetStarting(seed, size));
    auto& random = SharedRandom::Instance();
    grid[current] = StartValue;
    std::size_t last = current;
    std::int64_t i = 1;
    // Only a 1 x 1 grid fails here, because in a larger one the start has a free neighbour. The
    // path length then stays 1.
    if (WalkStep(random, grid, current)) {
        i = 2;
        while (true) {
            last = current;
            grid[current] = static_cast<std::int32_t>(i);
            // Tested before the draw below, so a path of full length ends without using one. It
            // also means that Range is not called with an empty band when lo equals hi.
            if (i >= hi) break;
            if (i >= lo) {
                if (mode == 0) {
                    // Each length from lo to hi - 1 ends the walk with a chance of one in `band`:
                    // with a band of 3, one in three at lengths 19, 20 and 21.
                    if (random.Range(0, band) == 0) break;
                } else {
                    // In the other modes the walk goes on after a report. The end marker is
                    // therefore only lent to the cell, and its order number is put back so that
                    // later boards show it as part of the path.
                    const std::int32_t kept = grid[last];
                    grid[last] = EndValue;
                    Board board = grid.ToBoard();
                    found(board);
                    grid[last] = kept;
                }
            }
            // At a dead end `i` and `last` still describe the last cell written, which the code
            // after the loop depends on.
            if (!WalkStep(random, grid, current)) break;
            ++i;
        }
    }
    // The walk got stuck before reaching the shortest accepted length.
    if (i < lo) return false;
    if (mode == 0) {
        grid[last] = EndValue;
        Board board = grid.ToBoard();
        found(board);
    }
    return true;
}

// Reseeds the generator shared by the whole process, so callers that draw afterwards continue this
// seed's sequence. x must be drawn before y, or each seed gives another start.
IntPair BoardGeneration::GetStarting(std::int32_t seed, IntPair size) {
    SharedRandom::InitState(seed);
    IntPair start;
    start.x = SharedRandom::Range(0, size.x);
    start.y = SharedRandom::Range(0, size.y);
    return start;
}

// Draws from the shared generator in its present state without seeding it, and makes no draw at a
// dead end.
bool BoardGeneration::GetNext(const Board& board, IntPair current, IntPair& next) {
    return Step(board, current, next);
}

// Counts the neighbours that are not empty; those beyond the edge count as nothing.
std::int32_t BoardGeneration::GetNbNeighbour(const Board& board, IntPair current) {
    std::int32_t count = 0;
    ForEachNeighbour(board, current, [&](IntPair c) { count += board.at(c) != EmptyValue ? 1 : 0; });
    return count;
}

// True when the first end marker in scan order has exactly one non-empty neighbour. With no marker
// on the board, cell (0, 0) is examined instead.
bool BoardGeneration::CheckEnd(const Board& board) {
    IntPair end{0, 0};
    bool seen = false;
    for (std::int32_t x = 0; x < board.Width() && !seen; ++x) {
        for (std::int32_t y = 0; y < board.Height() && !seen; ++y) {
            if (board.at(x, y) == EndValue) {
                end = {x, y};
                seen = true;
            }
        }
    }
    return GetNbNeighbour(board, end) == 1;
}

// True as soon as some non-empty cell has three or more non-empty neighbours. A full 2 x 2 board
// gives false, since each cell there has two.
bool BoardGeneration::CheckSimplePath(const Board& board) {
    for (std::int32_t x = 0; x < board.Width(); ++x) {
        for (std::int32_t y = 0; y < board.Height(); ++y) {
            if (board.at(x, y) != EmptyValue && GetNbNeighbour(board, {x, y}) > 2) return true;
        }
    }
    return false;
}

// Measures an empty cell with its direct neighbours only, which is a lower bound of its group's
// size. False proves that a group is too large, but true proves nothing: a row of five empty cells
// measures at most 3 and passes a limit of 4.
bool BoardGeneration::FastCheckEmptyGroup(const Board& board, std::int32_t maxGroupSize) {
    for (std::int32_t x = 0; x < board.Width(); ++x) {
        for (std::int32_t y = 0; y < board.Height(); ++y) {
            if (board.at(x, y) != EmptyValue) continue;
            std::int32_t j = 1;
            ForEachNeighbour(board, {x, y}, [&](IntPair c) { j += board.at(c) == EmptyValue ? 1 : 0; });
            if (j > maxGroupSize) return false;
        }
    }
    return true;
}

namespace {
// Must match the column-major layout of Board, since the stamps are sized from its cells.
std::size_t CellIndex(const Board& board, IntPair cell) {
    return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(board.Height()) +
           static_cast<std::size_t>(cell.y);
}
}  // namespace

// Passes the size of each empty group to `measure` until that returns false. A new stamp number
// per group makes the older marks stale without clearing the array.
template <typename Measure>
void BoardGeneration::ForEachGroup(const Board& board, Measure&& measure) {
    std::vector<IntPair> group;
    std::vector<std::int32_t> stamps(board.Cells().size(), 0);
    std::int32_t stamp = 0;
    for (std::int32_t x = 0; x < board.Width(); ++x) {
        for (std::int32_t y = 0; y < board.Height(); ++y) {
            const IntPair cell{x, y};
            // Only the latest group is skipped. When the scan comes back to an earlier one it is
            // grown again, so `measure` must accept the same group more than once, as a maximum or
            // a limit test does.
            if (board.at(cell) != EmptyValue || (stamp > 0 && stamps[CellIndex(board, cell)] == stamp))
                continue;
            group.clear();
            group.push_back(cell);
            stamps[CellIndex(board, cell)] = ++stamp;
            if (!measure(GrowGroup(board, group, 0, stamps, stamp))) return;
        }
    }
}

bool BoardGeneration::CheckEmptyGroup(const Board& board, std::int32_t maxGroupSize) {
    // The cheap test goes first, because it rejects many-neighboured groups without allocating the
    // stamps.
    if (!FastCheckEmptyGroup(board, maxGroupSize)) return false;
    if (maxGroupSize < 4) return true;
    bool fits = true;
    // The assignment is also the return value, so the scan stops at the first group over the
    // limit.
    ForEachGroup(board, [&](std::int32_t size) { return fits = size <= maxGroupSize; });
    return fits;
}

// Extends the caller's list in place from entry `i` and returns its new length; an `i` outside the
// list changes nothing.
std::int32_t BoardGeneration::CountEmptyNeighbour(const Board& board, std::vector<IntPair>& list,
                                                  std::int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return static_cast<std::int32_t>(list.size());
    std::vector<std::int32_t> stamps(board.Cells().size(), 0);
    for (const auto& cell : list) {
        // Cells already listed are marked so that they are not added twice.
        if (board.Contains(cell)) stamps[CellIndex(board, cell)] = 1;
    }
    return GrowGroup(board, list, static_cast<std::size_t>(i), stamps, 1);
}

// Flood fill that uses the list as its own queue: entries before `i` count as expanded, and the
// loop runs on over the cells it appends. Cells already in the list must carry `stamp` on entry.
std::int32_t BoardGeneration::GrowGroup(const Board& board, std::vector<IntPair>& list, std::size_t i,
                                        std::vector<std::int32_t>& stamps, std::int32_t stamp) {
    for (; i < list.size(); ++i) {
        ForEachNeighbour(board, list[i], [&](IntPair c) {
            auto& mark = stamps[CellIndex(board, c)];
            if (board.at(c) != EmptyValue || mark == stamp) return;
            // Marked when queued, not when expanded, so a cell reached from two sides enters the
            // list once.
            mark = stamp;
            list.push_back(c);
        });
    }
    return static_cast<std::int32_t>(list.size());
}

// Exact only while the result is within the allowed size, because the scan stops at the first
// group above it. Groups of 2, 5 and 7 met in that order with 4 allowed give 5.
std::int32_t BoardGeneration::MaxGroupSize(const Board& board, std::int32_t maxGroupSizeAllowed) {
    std::int32_t size = 0;
    ForEachGroup(board, [&](std::int32_t n) {
        if (n <= size) return true;
        size = n;
        return n <= maxGroupSizeAllowed;
    });
    return size;
}

// Counts empty cells off the outer edge: a 4 x 5 board has 2 x 3 such cells. A height below 3
// leaves the inner loop without a pass.
std::int32_t BoardGeneration::EmptyInnerCount(const Board& board) {
    if (board.Width() < 3) return 0;
    std::int32_t count = 0;
    for (std::int32_t x = 1; x <= board.Width() - 2; ++x) {
        for (std::int32_t y = 1; y <= board.Height() - 2; ++y) count += board.at(x, y) == EmptyValue ? 1 : 0;
    }
    return count;
}

std::int32_t BoardGeneration::EmptyCount(const Board& board) {
    return static_cast<std::int32_t>(std::count(board.Cells().begin(), board.Cells().end(), EmptyValue));
}

// Packs the empty cells into bits in scan order behind a leading 1, which keeps leading non-empty
// cells significant. A 2 x 2 board with only (0, 1) empty gives 0b10100, or 20.
std::int32_t BoardGeneration::GetShape(const Board& board) {
    std::uint32_t r = 1;
    for (std::int32_t x = 0; x < board.Width(); ++x) {
        // Unsigned shifts drop the oldest bits without overflow, so beyond 31 cells the leading 1
        // is lost and only the last 32 cells count.
        for (std::int32_t y = 0; y < board.Height(); ++y)
            r = (r << 1U) | (board.at(x, y) == EmptyValue ? 1U : 0U);
    }
    return static_cast<std::int32_t>(r);
}
