// A board grid: width x height cells of 32-bit values read as board[x, y], x the column
// (left to right) and y the row (top to bottom).
#pragma once

#include "game/levels/IntPair.h"

#include <cstdint>
#include <vector>

class Board {
public:
    Board() = default;
    // All cells 0; a negative side counts as 0.
    Board(std::int32_t width, std::int32_t height);

    std::int32_t Width() const { return _width; }
    std::int32_t Height() const { return _height; }
    IntPair Size() const { return {_width, _height}; }
    bool Contains(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < _width && y < _height;
    }
    bool Contains(IntPair cell) const { return Contains(cell.x, cell.y); }

    // Column-major: the cells of one column are adjacent, as the x-then-y scans read them.
    std::int32_t& at(std::int32_t x, std::int32_t y) { return _cells[Index(x, y)]; }
    std::int32_t at(std::int32_t x, std::int32_t y) const { return _cells[Index(x, y)]; }
    std::int32_t& at(IntPair cell) { return at(cell.x, cell.y); }
    std::int32_t at(IntPair cell) const { return at(cell.x, cell.y); }

    const std::vector<std::int32_t>& Cells() const { return _cells; }

    bool operator==(const Board&) const = default;

private:
    std::size_t Index(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(_height) + static_cast<std::size_t>(y);
    }

    std::int32_t _width = 0;
    std::int32_t _height = 0;
    std::vector<std::int32_t> _cells;
};
