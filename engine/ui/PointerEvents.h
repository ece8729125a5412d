// What a pointer (a finger, or the mouse while its button is down) tells the UI, and the handler
// interfaces that components implement to hear it. The dispatcher finds handlers on the touched
// object or the nearest ancestor that has one; enter and exit go to each object the pointer
// moves onto or off, ancestors included.
#pragma once

#include "engine/math/Vector.h"

namespace Velmo::Engine {

class GameObject;
class Graphic;

struct PointerEventData {
    int pointerId = 0;
    // Screen pixels, origin lower-left.
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    // The graphic under the pointer, and its object; null over nothing.
    Graphic* hitGraphic = nullptr;
    GameObject* pointerEnter = nullptr;
    // The object that took the press (it gets the release), the one that would take a click
    // (when the release lands on it too), and the one being dragged.
    GameObject* pointerPress = nullptr;
    GameObject* pointerClick = nullptr;
    GameObject* pointerDrag = nullptr;
    bool dragging = false;
    // Still a click: the pointer has not moved beyond the drag threshold since the press.
    bool eligibleForClick = false;
    // A press handler may clear it to start dragging on the first move (a slider does).
    bool useDragThreshold = true;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace Velmo::Engine
