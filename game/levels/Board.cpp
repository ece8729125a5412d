/*
 * Clamps both sides before sizing the cells, which are computed from the clamped members.
 */
#include "game/levels/Board.h"

#include <algorithm>

Board::Board(std::int32_t width, std::int32_t height)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _cells(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0) {}
