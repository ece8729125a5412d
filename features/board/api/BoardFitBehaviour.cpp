/*
 * Each frame, after layout, measures how far the solution cells reach from the board's centre and
 * sets the rectangle's scale from that.
 */
#include "features/board/api/BoardFitBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "features/board/api/BoardBehaviour.h"
#include "features/board/api/CellBehaviour.h"

#include <algorithm>
#include <cmath>

using Velmo::Engine::RectTransform;
using Velmo::Engine::Vector2;

namespace {

// Half the extent of the cells about the board's centre, which SetIndex puts at the origin.
Vector2 HalfExtent(const std::vector<CellBehaviour*>& cells) {
    Vector2 half;
    for (const auto* cell : cells) {
        if (cell == nullptr) continue;
        const Vector2 at = cell->Owner().GetComponent<RectTransform>()->anchoredPosition;
        half.x = std::max(half.x, std::abs(at.x));
        half.y = std::max(half.y, std::abs(at.y));
    }
    // Positions are cell centres, so half a cell is added; this also keeps the divisors in
    // LateUpdate above zero.
    return half + Vector2{CellBehaviour::CellSpacing, CellBehaviour::CellSpacing} * 0.5F;
}

}  // namespace

void BoardFitBehaviour::LateUpdate() {
    auto* rect = Owner().GetComponent<RectTransform>();
    if (_board == nullptr || rect == nullptr || _board->Hints().empty()) return;
    const Vector2 half = HalfExtent(_board->Hints());
    const Vector2 area = rect->Size();
    // Five columns reach 300 + 75 = 375 from the centre; in an area 600 wide that gives 600 / 750
    // = 0.8.
    const float scale = std::clamp(std::min(area.x / (2 * half.x), area.y / (2 * half.y)), 0.0F, 1.0F);
    rect->localScale = {scale, scale, 1};
}
