/*
 * Passes state one way and input the other. The board sets animator parameters through the Set
 * methods, which go either to the path, cell and selected layers together or to the hint layer
 * alone. Pointer events travel back to the board as the start, growth and end of a path. Layers
 * that were not set up are skipped, and without a board the pointer events do nothing.
 */
#include "features/board/api/CellBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "features/board/api/BoardBehaviour.h"

#include <fmt/format.h>

#include <utility>

using Velmo::Engine::Animator;
using Velmo::Engine::PointerEventData;

void CellBehaviour::Setup(Layers layers, std::vector<Velmo::Engine::RectTransform*> placed) {
    _pathAnimator = layers.path;
    _hintAnimator = layers.hint;
    _selectedAnimator = layers.selected;
    _cellAnimator = layers.cell;
    _placed = std::move(placed);
}

template <typename Apply>
void CellBehaviour::ForPathLayers(Apply&& apply) {
    // The hint layer is left out, so changes to the player's path do not disturb a revealed hint.
    for (Animator* animator : {_pathAnimator, _cellAnimator, _selectedAnimator}) {
        if (animator != nullptr) apply(*animator);
    }
}

void CellBehaviour::SetBool(int id, bool value) {
    ForPathLayers([&](Animator& animator) { animator.SetBool(id, value); });
}

void CellBehaviour::SetInteger(int id, int value) {
    ForPathLayers([&](Animator& animator) { animator.SetInteger(id, value); });
}

void CellBehaviour::SetTrigger(int id) {
    ForPathLayers([&](Animator& animator) { animator.SetTrigger(id); });
}

void CellBehaviour::SetHintBool(int id, bool value) {
    if (_hintAnimator != nullptr) _hintAnimator->SetBool(id, value);
}

void CellBehaviour::SetHintInteger(int id, int value) {
    if (_hintAnimator != nullptr) _hintAnimator->SetInteger(id, value);
}

void CellBehaviour::SetHintTrigger(int id) {
    if (_hintAnimator != nullptr) _hintAnimator->SetTrigger(id);
}

void CellBehaviour::SetActive(bool active) {
    Owner().SetActive(active);
    for (Animator* animator : {_pathAnimator, _hintAnimator, _selectedAnimator}) {
        if (animator != nullptr) animator->Owner().SetActive(active);
    }
}

bool CellBehaviour::IsActive() const {
    return Owner().ActiveSelf();
}

void CellBehaviour::SetIndex(int x, int y, int width, int height) {
    _index = {x, y};
    // Centres the grid on the origin, with row 0 at the top. With a width and height of 3, cell
    // (0, 0) lands at (-150, 150) and cell (2, 2) at (150, -150).
    const Velmo::Engine::Vector2 position{
        static_cast<float>(x) * CellSpacing - static_cast<float>(width - 1) * CellSpacing * 0.5F,
        static_cast<float>(height - 1) * CellSpacing * 0.5F - static_cast<float>(y) * CellSpacing};
    for (auto* rect : _placed) {
        if (rect != nullptr) rect->anchoredPosition = position;
    }
}

std::string CellBehaviour::ToString() const {
    return fmt::format("Cell {} @ {}", Owner().Name(), _index.ToString());
}

void CellBehaviour::OnPointerDown(PointerEventData&) {
    if (_boardBehaviour != nullptr) _boardBehaviour->BeginPath(*this);
}

void CellBehaviour::OnPointerEnter(PointerEventData& event) {
    if (_boardBehaviour == nullptr) return;
    // Where the pointer was at its previous event, in cells of the board.
    const auto* rect = _placed.empty() ? nullptr : _placed.front();
    // Taking the delta off gives the previous pointer position. When it cannot be converted, only
    // the entered cell goes to the board, without the cells crossed on the way.
    const auto local = rect != nullptr ? rect->ScreenToLocal(event.position - event.delta) : std::nullopt;
    if (!local) {
        _boardBehaviour->ToggleCell(*this);
        return;
    }
    // Rows grow downwards while local y grows upwards, hence the minus. For cell (2, 1), a local
    // point of (0, 150) becomes (2, 0), the cell above.
    _boardBehaviour->DragTo(*this, {static_cast<float>(_index.x) + local->x / CellSpacing,
                                    static_cast<float>(_index.y) - local->y / CellSpacing});
}

void CellBehaviour::OnPointerUp(PointerEventData&) {
    if (_boardBehaviour != nullptr) _boardBehaviour->EndPath();
}
