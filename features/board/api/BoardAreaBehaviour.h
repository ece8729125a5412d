// Moves the board into the area the shown view leaves for it: the start screen keeps the board
// clear of its title and buttons, the board view between its top bar and its buttons. Views
// without an area of their own leave the board where it is. An area that moves while its view
// shows (kept clear of a resized window's unsafe bands) takes the board with it.
#pragma once

#include "core/rx/Rx.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "ui/viewmanager/IViewChangedStream.h"

#include <map>

class BoardAreaBehaviour final : public Velmo::Engine::Component {
public:
    // `board` takes the anchors, pivot, offsets and size of the area of each view; the areas'
    // canvases must match the board's.
    void Setup(Velmo::Engine::RectTransform& board, std::map<int, const Velmo::Engine::RectTransform*> areas);
    void Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream) {
        _viewChangedStream = &viewChangedStream;
    }

    // Puts the board in the area of `view` at once; nothing for a view without one.
    void Place(int view);

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    // The layout of a rectangle, as far as the board copies it.
    struct Layout {
        Velmo::Engine::Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        bool operator==(const Layout&) const = default;
    };
    static Layout LayoutOf(const Velmo::Engine::RectTransform& rect);

    Velmo::Engine::RectTransform* _board = nullptr;
    // The view whose area the board was last placed in, and that area's layout then.
    int _placedView = -1;
    Layout _placed{};
    std::map<int, const Velmo::Engine::RectTransform*> _areas;
    Velmo::ViewManager::IViewChangedStream* _viewChangedStream = nullptr;
    Velmo::Common::Rx::Disposable _subscription;
};
