/*
 * Measures the board from its cells' indices in each LateUpdate and scales it uniformly to the
 * given area. Setup must come first, as the board pointer is used unchecked.
 */
#include "features/board/BoardFitBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "features/board/BoardBehaviour.h"
#include "features/board/CellBehaviour.h"

#include <algorithm>

void BoardFitBehaviour::Setup(BoardBehaviour& board, Velmo::Engine::Vector2 area) {
    _board = &board;
    _area = area;
}

void BoardFitBehaviour::LateUpdate() {
    int columns = 0;
    int rows = 0;
    for (auto* cell : _board->Hints()) {
        if (cell == nullptr) continue;
        columns = std::max(columns, cell->Index().x + 1);
        rows = std::max(rows, cell->Index().y + 1);
    }
    // No cells means a zero width to divide by.
    if (columns == 0) return;
    const float width = static_cast<float>(columns) * CellBehaviour::CellSpacing;
    const float height = static_cast<float>(rows) * CellBehaviour::CellSpacing;
    // A board 800 wide in an area 600 wide shrinks to 0.75, unless its height needs less.
    const float scale = std::min({1.0F, _area.x / width, _area.y / height});
    if (auto* rect = Owner().GetComponent<Velmo::Engine::RectTransform>())
        rect->localScale = {scale, scale, 1};
}
