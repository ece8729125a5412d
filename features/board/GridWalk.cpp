/*
 * Walks a straight segment across the grid by comparing, for each axis, when the next cell border
 * is met, and steps over the nearer one.
 */
#include "features/board/GridWalk.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Borders lie at halves: 1.4 gives cell 1, 1.5 gives 2 and -0.6 gives -1.
std::int32_t CellOf(float position) {
    return static_cast<std::int32_t>(std::floor(position + 0.5F));
}

// How far along the move (0 to 1) the first border on one axis is met, and how far each next one.
struct AxisWalk {
    std::int32_t step = 0;
    double next = std::numeric_limits<double>::infinity();
    double each = std::numeric_limits<double>::infinity();

    AxisWalk(float from, float to) {
        const double length = static_cast<double>(to) - from;
        // An axis without movement keeps infinite distances, so its border is never the nearer
        // one.
        if (length == 0) return;
        step = length > 0 ? 1 : -1;
        const double border = CellOf(from) + 0.5 * step;
        // From 0.2 to 2.2 the first border, 0.5, is met at 0.15 and the next one 0.5 later.
        next = (border - from) / length;
        each = 1.0 / std::abs(length);
    }
};

}  // namespace

std::vector<IntPair> CellsAlong(Velmo::Engine::Vector2 from, Velmo::Engine::Vector2 to) {
    IntPair cell{CellOf(from.x), CellOf(from.y)};
    const IntPair last{CellOf(to.x), CellOf(to.y)};
    AxisWalk x(from.x, to.x);
    AxisWalk y(from.y, to.y);
    std::vector<IntPair> cells;
    // Each step changes one coordinate by one, so this count ends the walk exactly in the last
    // cell, whatever the rounding.
    const auto steps = std::abs(last.x - cell.x) + std::abs(last.y - cell.y);
    while (static_cast<std::int32_t>(cells.size()) < steps) {
        if (x.next <= y.next && cell.x != last.x) {
            cell.x += x.step;
            x.next += x.each;
        } else if (cell.y != last.y) {
            cell.y += y.step;
            y.next += y.each;
        } else {
            cell.x += x.step;
            x.next += x.each;
        }
        cells.push_back(cell);
    }
    return cells;
}
