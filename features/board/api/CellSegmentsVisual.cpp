/*
 * Rebuilds the line and dot of one path layer whenever a parameter of its animator changes.
 * Refresh reads the selection and the two direction codes afresh, and Offset turns each code into
 * a point on the cell's edge.
 */
#include "features/board/api/CellSegmentsVisual.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIPolyline.h"
#include "features/board/api/BoardBehaviour.h"

using Velmo::Engine::Vector2;

void CellSegmentsVisual::Setup(const Parts& parts) {
    _parts = parts;
    _parts.line->color = _parts.color;
    _parts.line->thickness = _parts.thickness;
    if (_parts.dot != nullptr) {
        _parts.dot->color = _parts.color;
        _parts.dot->raycastTarget = false;
    }
    _listener = _parts.animator->AddParameterListener(
        [this](const std::string&, const Velmo::Engine::AnimatorParameterValue&) { Refresh(); });
    Refresh();
}

void CellSegmentsVisual::SetColor(Velmo::Engine::Color color) {
    _parts.color = color;
    _parts.line->color = color;
    if (_parts.dot != nullptr) _parts.dot->color = color;
}

Vector2 CellSegmentsVisual::Offset(int direction, bool entering) {
    // The code is (from.x - to.x) + 2 (from.y - to.y); rows grow downwards, canvas y upwards.
    const float sign = entering ? 1.0F : -1.0F;
    // A move to the right has code -1: the entered cell gets (-1, 0), back towards its left
    // neighbour, and the cell that is left gets (1, 0).
    switch (direction) {
        case -1:
            return {-sign, 0};
        case 1:
            return {sign, 0};
        case -2:
            return {0, sign};
        case 2:
            return {0, -sign};
        default:
            return {};
    }
}

void CellSegmentsVisual::Refresh() {
    const auto& animator = *_parts.animator;
    const bool selected = animator.GetBool(BoardBehaviour::SELECT_KEY);
    // An unselected cell counts as having no directions, whatever codes its animator still holds.
    const int in = selected ? animator.GetInteger(BoardBehaviour::DIRECTION_IN_KEY) : 0;
    const int out = selected ? animator.GetInteger(BoardBehaviour::DIRECTION_OUT_KEY) : 0;
    auto& points = _parts.line->points;
    points.clear();
    if (in != 0) points.push_back(Offset(in, true) * _parts.reach);
    if (in != 0 || out != 0) points.push_back({0, 0});
    if (out != 0) points.push_back(Offset(out, false) * _parts.reach);
    // The first and last cells of a path get two points and those between get three. A path of one
    // cell has none, so only its dot shows.
    _parts.line->SetEnabled(points.size() >= 2);
    if (_parts.dot == nullptr) return;
    _parts.dot->SetEnabled(selected);
    // No way out means the path ends here: a thickness of 36 gives a dot of 64.8.
    const float size = out == 0 ? _parts.thickness * 1.8F : _parts.thickness;
    _parts.dot->Transform()->sizeDelta = {size, size};
    _parts.dot->cornerRadius = size * 0.5F;
}
