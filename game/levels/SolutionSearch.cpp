#include "game/levels/SolutionSearch.h"

#include "game/levels/BoardGeneration.h"

#include <array>
#include <vector>

namespace {

// The playable cells, numbered in scan order, with their playable neighbours (-1 for none).
struct Graph {
    std::vector<std::array<int, 4>> neighbours;
    std::vector<IntPair> cells;

    explicit Graph(const Board& board) {
        std::vector<int> index(board.Cells().size(), -1);
        const auto at = [&](IntPair c) -> int& {
            return index[static_cast<std::size_t>(c.x) * static_cast<std::size_t>(board.Height()) +
                         static_cast<std::size_t>(c.y)];
        };
        for (std::int32_t x = 0; x < board.Width(); ++x) {
            for (std::int32_t y = 0; y < board.Height(); ++y) {
                if (board.at(x, y) == BoardGeneration::EmptyValue) continue;
                at({x, y}) = static_cast<int>(cells.size());
                cells.push_back({x, y});
            }
        }
        for (const auto& [x, y] : cells) {
            std::array<int, 4> around{-1, -1, -1, -1};
            std::size_t k = 0;
            for (const IntPair n :
                 {IntPair{x, y + 1}, IntPair{x, y - 1}, IntPair{x + 1, y}, IntPair{x - 1, y}}) {
                if (board.Contains(n) && at(n) >= 0) around[k++] = at(n);
            }
            neighbours.push_back(around);
        }
    }
};

// Directed paths from `start` through every cell, until `limit` are found or the budget ends.
// A move that leaves a neighbour of the cell it leaves with no way in or out is not taken: on
// open boards almost every dead branch starts so.
class PathWalk {
public:
    PathWalk(const Graph& graph)
        : _graph(graph), _visited(graph.cells.size(), 0), _open(graph.cells.size(), 0) {
        for (std::size_t c = 0; c < graph.cells.size(); ++c) {
            for (const int n : graph.neighbours[c]) _open[c] += n >= 0 ? 1 : 0;
        }
    }

    UInt128 PathsFrom(int start, UInt128 limit, std::uint64_t& steps) {
        Visit(start);
        _stack.push_back({start, 0});
        UInt128 paths = 0;
        while (!_stack.empty() && paths < limit && steps > 0) {
            auto& top = _stack.back();
            const auto& around = Around(top.cell);
            if (_stack.size() == _graph.cells.size()) {
                ++paths;
            } else if (top.tried < around.size() && around[top.tried] >= 0) {
                const int next = around[top.tried++];
                --steps;
                if (_visited[Index(next)] == 0 && !Isolates(top.cell, next)) {
                    Visit(next);
                    _stack.push_back({next, 0});
                }
                continue;
            }
            Leave(top.cell);
            _stack.pop_back();
        }
        while (!_stack.empty()) {
            Leave(_stack.back().cell);
            _stack.pop_back();
        }
        return paths;
    }

private:
    struct Frame {
        int cell;
        std::size_t tried;
    };

    static std::size_t Index(int cell) { return static_cast<std::size_t>(cell); }
    const std::array<int, 4>& Around(int cell) const { return _graph.neighbours[Index(cell)]; }

    void Visit(int cell) {
        _visited[Index(cell)] = 1;
        for (const int n : Around(cell)) _open[Index(n >= 0 ? n : cell)] -= n >= 0 ? 1 : 0;
    }
    void Leave(int cell) {
        _visited[Index(cell)] = 0;
        for (const int n : Around(cell)) _open[Index(n >= 0 ? n : cell)] += n >= 0 ? 1 : 0;
    }
    bool Adjacent(int a, int b) const {
        for (const int n : Around(a)) {
            if (n == b) return true;
        }
        return false;
    }
    // Whether moving from `from` to `next` leaves a free neighbour of `from` with no free
    // neighbour and out of reach of the path's new end.
    bool Isolates(int from, int next) const {
        for (const int u : Around(from)) {
            if (u < 0 || u == next || _visited[Index(u)] != 0) continue;
            if (_open[Index(u)] == 0 && !Adjacent(u, next)) return true;
        }
        return false;
    }

    const Graph& _graph;
    std::vector<char> _visited;
    // Free neighbours of each cell.
    std::vector<int> _open;
    std::vector<Frame> _stack;
};

int IndexOf(const Graph& graph, IntPair cell) {
    for (std::size_t i = 0; i < graph.cells.size(); ++i) {
        if (graph.cells[i] == cell) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

SolutionSearch::Result SolutionSearch::Search(const Board& board, std::optional<IntPair> start,
                                              UInt128 cutoff, std::uint64_t steps) {
    const Graph graph(board);
    const UInt128 max = ~UInt128{0};
    Result result;
    if (graph.cells.size() <= 1 || cutoff >= max / 4) return result;
    UInt128 found = 0;
    PathWalk walk(graph);
    if (start) {
        const int from = IndexOf(graph, *start);
        if (from < 0) return result;
        found = walk.PathsFrom(from, cutoff + 1, steps);
    } else {
        // Every undirected path is found once from each of its two ends.
        const UInt128 limit = (cutoff + 1) * 2;
        for (std::size_t s = 0; s < graph.cells.size() && found < limit && steps > 0; ++s)
            found += walk.PathsFrom(static_cast<int>(s), limit - found, steps);
        found /= 2;
    }
    result.paths = found;
    result.exceeded = found > cutoff;
    result.finished = result.exceeded || steps > 0;
    return result;
}
