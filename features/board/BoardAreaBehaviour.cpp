/*
 * Copies the layout of a view's area onto the board whenever the view stream reports a new view.
 * Setup and Init supply the board, areas and stream, and Init must precede Start, which otherwise
 * subscribes to nothing.
 */
#include "features/board/BoardAreaBehaviour.h"

using Velmo::Engine::RectTransform;

void BoardAreaBehaviour::Setup(RectTransform& board, std::map<int, const RectTransform*> areas) {
    _board = &board;
    _areas = std::move(areas);
}

void BoardAreaBehaviour::Place(int view) {
    const auto found = _areas.find(view);
    // A view without an area keeps the previous layout.
    if (_board == nullptr || found == _areas.end()) return;
    const RectTransform& area = *found->second;
    _board->anchorMin = area.anchorMin;
    _board->anchorMax = area.anchorMax;
    _board->pivot = area.pivot;
    _board->anchoredPosition = area.anchoredPosition;
    _board->sizeDelta = area.sizeDelta;
}

void BoardAreaBehaviour::Start() {
    if (_viewChangedStream == nullptr) return;
    _subscription = _viewChangedStream->Subscribe(
        [this](const Velmo::ViewManager::ViewChangeData& change) { Place(change.viewIn); });
}
