// The cells a straight pointer move crosses, in the order it crosses them, so that a drag too
// fast to touch every cell still hands each one to the path rule. Positions are in cells: cell
// (x, y) spans x - 0.5 to x + 0.5 and y - 0.5 to y + 0.5. Consecutive cells share a side; where
// the move passes exactly through a corner it goes along the row first.
#pragma once

#include "engine/math/Vector.h"
#include "game/levels/IntPair.h"

#include <vector>

// From the cell holding `from` (not included) to the cell holding `to` (included last); empty
// when both lie in the same cell.
std::vector<IntPair> CellsAlong(Velmo::Engine::Vector2 from, Velmo::Engine::Vector2 to);
