/*
 * Keeps the board on the area of the view last placed. Place copies the area's layout and
 * remembers it; the view stream triggers it for new views, and LateUpdate repeats it when the area
 * no longer matches the remembered copy.
 */
#include "features/board/api/BoardAreaBehaviour.h"

using Velmo::Engine::RectTransform;

void BoardAreaBehaviour::Setup(RectTransform& board, std::map<int, const RectTransform*> areas) {
    _board = &board;
    _areas = std::move(areas);
}

void BoardAreaBehaviour::Place(int view) {
    const auto found = _areas.find(view);
    if (_board == nullptr || found == _areas.end()) return;
    // Recorded only after the checks, so a view without an area leaves the board following the
    // earlier one.
    _placedView = view;
    _placed = LayoutOf(*found->second);
    _board->anchorMin = _placed.anchorMin;
    _board->anchorMax = _placed.anchorMax;
    _board->pivot = _placed.pivot;
    _board->anchoredPosition = _placed.anchoredPosition;
    _board->sizeDelta = _placed.sizeDelta;
}

void BoardAreaBehaviour::LateUpdate() {
    const auto found = _areas.find(_placedView);
    // Comparing with the stored copy, not with the board, means that only a change of the area
    // itself causes a new placement.
    if (found != _areas.end() && LayoutOf(*found->second) != _placed) Place(_placedView);
}

BoardAreaBehaviour::Layout BoardAreaBehaviour::LayoutOf(const RectTransform& rect) {
    return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.anchoredPosition, rect.sizeDelta};
}

void BoardAreaBehaviour::Start() {
    if (_viewChangedStream == nullptr) return;
    _subscription = _viewChangedStream->Subscribe(
        [this](const Velmo::ViewManager::ViewChangeData& change) { Place(change.viewIn); });
}
