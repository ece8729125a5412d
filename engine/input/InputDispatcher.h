// Turns pointer events into UI events. A ray cast goes through the shown root canvases from the
// top (highest sort order first, then the later drawn) and, within a canvas, from the last drawn
// graphic back: the first live raycast-target graphic whose rectangle holds the point is hit.
// Canvases without a live GraphicRaycaster, subtrees under a canvas group that does not block
// raycasts and inactive objects are skipped; touches go through them.
//
// Pointers behave as on a touch screen: a pointer exists from press to release, entering the
// objects under it on press and leaving them all on release; moves without a press are ignored.
// Down goes to the nearest object up from the hit that handles it, and that object gets the up.
// A release over the object that would have taken the click at the press is a click, unless the
// pointer moved beyond the drag threshold in between. Drags go to the nearest drag handler.
//
// Handlers run outside the scene's hooks but must act as inside them: a scene is replaced with
// LoadAsync, never Load, from a handler. Objects destroyed between events are forgotten.
#pragma once

#include "engine/input/InputEvent.h"
#include "engine/ui/PointerEvents.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Velmo::Engine {

class Canvas;
class Graphic;

struct RaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class InputDispatcher {
public:
    // Pointer events only; others are ignored.
    void Dispatch(const InputEvent& event);

    // Topmost first.
    static std::vector<RaycastHit> RaycastAll(Vector2 screenPoint);
    static std::optional<RaycastHit> Raycast(Vector2 screenPoint);

    // Screen pixels; 10 density-independent pixels unless set.
    float DragThreshold() const;
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    bool IsPressed(int pointerId) const { return _pointers.contains(pointerId); }
    // Releases every pointer where it is, without clicks (the window lost focus).
    void CancelAll();

private:
    struct PointerState {
        PointerEventData data;
        std::vector<GameObject*> hovered;
        // Tokens of the objects above as they were after the last event, in the order of
        // HeldObjects and of `hovered`: an object whose token died is freed (a new one may have
        // its address) and is never followed.
        std::array<std::weak_ptr<const void>, 4> heldTokens;
        std::vector<std::weak_ptr<const void>> hoveredTokens;
    };

    PointerState& Press(int pointerId, Vector2 position);
    void Move(PointerState& pointer, Vector2 position);
    void Release(PointerState& pointer, Vector2 position, bool allowClick);
    void Hover(PointerState& pointer, GameObject* target);
    void ForgetDestroyed(PointerState& pointer) const;
    void Remember(PointerState& pointer) const;

    std::map<int, PointerState> _pointers;
    std::optional<float> _dragThreshold;
};

}  // namespace Velmo::Engine
