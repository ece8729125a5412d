/*
 * Counts the paths that visit each playable cell of a board exactly once, by exhaustive
 * depth-first search. The board is first turned into a graph whose neighbour sets are 128-bit
 * masks, so that testing and marking visited cells are single bit operations. Count then searches
 * from the given start, or from each cell in turn when there is none, and stops as soon as the
 * cutoff is known to be exceeded.
 */
#include "game/levels/BacktrackingSolutionCounter.h"

#include "game/levels/BoardGeneration.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace {

using Mask = UInt128;
constexpr std::size_t MaxBits = 128;
// A cell is one bit of a Mask, so a larger cell limit needs a wider mask type.
static_assert(BacktrackingSolutionCounter::MaxCells <= MaxBits);

// Index of the lowest set bit. The mask must not be zero, since __builtin_ctzll is undefined for
// 0.
int Lowest(Mask mask) {
    const auto low = static_cast<std::uint64_t>(mask);
    return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(mask >> 64U));
}

// The playable cells, numbered in scan order, with each one's neighbours as a bit mask.
struct Graph {
    std::vector<IntPair> cells;
    std::vector<Mask> neighbours;
    Mask all = 0;

    int IndexOf(IntPair cell) const {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i] == cell) return static_cast<int>(i);
        }
        // Count relies on this negative result to reject a start that is outside the board or on
        // an empty cell.
        return -1;
    }
};

Graph PlayableGraph(const Board& board) {
    Graph graph;
    // Maps a board position to its cell number; -1 marks empty cells, which the neighbour pass
    // below leaves out.
    std::vector<int> index(board.Cells().size(), -1);
    const auto at = [&](IntPair c) -> int& {
        return index[static_cast<std::size_t>(c.x * board.Height() + c.y)];
    };
    for (std::int32_t x = 0; x < board.Width(); ++x) {
        for (std::int32_t y = 0; y < board.Height(); ++y) {
            if (board.at(x, y) == BoardGeneration::EmptyValue) continue;
            at({x, y}) = static_cast<int>(graph.cells.size());
            graph.cells.push_back({x, y});
        }
    }
    if (graph.cells.size() > BacktrackingSolutionCounter::MaxCells) {
        throw std::invalid_argument(
            fmt::format("backtracking counts boards of at most {} playable cells, this one has {}",
                        BacktrackingSolutionCounter::MaxCells, graph.cells.size()));
    }
    // Needs a second pass, because a neighbour's number is known only once the whole board has
    // been numbered.
    for (const auto& [x, y] : graph.cells) {
        Mask around = 0;
        for (const IntPair n : {IntPair{x, y + 1}, IntPair{x, y - 1}, IntPair{x + 1, y}, IntPair{x - 1, y}}) {
            if (board.Contains(n) && at(n) >= 0) around |= Mask{1} << at(n);
        }
        graph.neighbours.push_back(around);
    }
    // Shifting a 128-bit value by 128 is undefined, so a full mask is built separately.
    graph.all = graph.cells.size() == MaxBits ? ~Mask{0} : (Mask{1} << graph.cells.size()) - 1;
    return graph;
}

// Directed paths from `start` through every cell, stopping once `limit` is reached. Each stack
// frame is a path cell with the neighbours it has still to try.
UInt128 PathsFrom(const Graph& graph, int start, UInt128 limit) {
    struct Frame {
        int cell;
        Mask untried;
    };
    std::vector<Frame> stack;
    // A path never holds more frames than there are cells, so the stack does not reallocate and
    // `top` is not moved by a push.
    stack.reserve(graph.cells.size());
    Mask visited = Mask{1} << start;
    stack.push_back({start, graph.neighbours[static_cast<std::size_t>(start)] & ~visited});
    UInt128 paths = 0;
    while (!stack.empty() && paths < limit) {
        auto& top = stack.back();
        // A complete path is counted and then falls through to the pop below, which backtracks to
        // look for the next one.
        if (visited == graph.all) {
            ++paths;
        } else if (top.untried != 0) {
            const int next = Lowest(top.untried);
            // Clears the lowest set bit, the one just taken: 0b0110 & 0b0101 leaves 0b0100.
            top.untried &= top.untried - 1;
            if ((visited & (Mask{1} << next)) == 0) {
                visited |= Mask{1} << next;
                stack.push_back({next, graph.neighbours[static_cast<std::size_t>(next)] & ~visited});
            }
            continue;
        }
        // Frees the cell again, so that other branches can pass through it.
        visited &= ~(Mask{1} << top.cell);
        stack.pop_back();
    }
    return paths;
}

}  // namespace

SolutionCount BacktrackingSolutionCounter::Count(const Board& board, std::optional<IntPair> start,
                                                 std::optional<UInt128> cutoff) {
    const Graph graph = PlayableGraph(board);
    const int startIndex = start ? graph.IndexOf(*start) : -1;
    if (start && startIndex < 0) {
        throw std::invalid_argument(
            fmt::format("start {} is not a playable cell of the board", start->ToString()));
    }
    const UInt128 max = ~UInt128{0};
    // One path beyond the cutoff is enough to prove it exceeded. A cutoff at the type's maximum
    // cannot be raised by one, so the maximum itself is used.
    const UInt128 cap = cutoff && *cutoff != max ? *cutoff + 1 : max;
    SolutionCount result;
    // Handled apart because a single cell is one path with only one end, which halving would turn
    // into 0. An empty board has 0 paths.
    if (graph.cells.size() <= 1) {
        result.paths = graph.cells.size();
    } else if (start) {
        result.paths = PathsFrom(graph, startIndex, cap);
    } else {
        // Every undirected path is found once from each of its two ends.
        const UInt128 directedCap = cap > max / 2 ? max : cap * 2;
        UInt128 directed = 0;
        // A full 2x2 board has 2 directed paths from each cell. With a cutoff of 2, cap is 3 and
        // directedCap 6, so the loop ends after three starts and reports 3 paths, exceeded.
        for (std::size_t s = 0; s < graph.cells.size() && directed < directedCap; ++s) {
            directed += PathsFrom(graph, static_cast<int>(s), directedCap - directed);
        }
        result.paths = directed / 2;
    }
    result.paths = std::min(result.paths, cap);
    result.exceeded = cutoff && result.paths > *cutoff;
    return result;
}
