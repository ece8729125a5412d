/*
 * Turns pointer events into calls on the handler components of scene objects. Dispatch keeps one
 * state per pressed pointer id and passes it to Press, Move or Release; a ray cast picks the
 * topmost graphic, and handlers are searched from its object upwards. Between events the state
 * holds raw object pointers that may go stale, so a stored pointer is first run through
 * ForgetDestroyed, and after a press or move Remember takes fresh tokens for it. A pointer that
 * has not been pressed has no state, and its moves are ignored.
 */
#include "engine/input/InputDispatcher.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cstddef>

namespace Velmo::Engine {

namespace {

constexpr float DefaultDragThreshold = 10;

using Placement = RectTransform::Placement;

bool HasLiveRaycaster(Canvas& canvas) {
    bool live = false;
    canvas.Owner().ForEachComponent<GraphicRaycaster>(
        [&live](const GraphicRaycaster& raycaster) { live = live || raycaster.IsActiveAndEnabled(); });
    return live;
}

// ActiveSelf is enough here because the walk comes down from the root and has already stopped at
// an inactive ancestor. A group that lets touches through removes its whole subtree, so a group
// further down cannot take them back.
bool HidesSubtree(GameObject& node, const Canvas& root) {
    if (!node.ActiveSelf()) return true;
    const Canvas* nested = node.GetComponent<Canvas>();
    if (nested != nullptr && nested != &root && !nested->IsActiveAndEnabled()) return true;
    bool passesTouches = false;
    node.ForEachComponent<CanvasGroup>([&passesTouches](const CanvasGroup& group) {
        passesTouches = passesTouches || (group.IsActiveAndEnabled() && !group.blocksRaycasts);
    });
    return passesTouches;
}

// An object's rectangle on screen, placed from its parent's only when a graphic on it or below it
// asks: most graphics take no touches.
class LazyPlacement {
public:
    // No parent: the rectangle of the root canvas, which its canvas places.
    LazyPlacement(const RectTransform* rect, const LazyPlacement* parent) : _rect(rect), _parent(parent) {}

    // Null when the object has no rectangle.
    const Placement* Get() const {
        // Worked out on the first call and kept, pulling in the parents' placements as far up as
        // needed. An object without a rectangle passes null on to its children's PlacedIn.
        if (_rect != nullptr && !_placement) {
            _placement = _parent != nullptr ? _rect->PlacedIn(_parent->Get()) : _rect->ScreenPlacement();
        }
        return _placement ? &*_placement : nullptr;
    }

private:
    const RectTransform* _rect;
    // Points into the caller's stack frame in the recursive walk, so a placement must not outlive
    // the visit to its parent.
    const LazyPlacement* _parent;
    mutable std::optional<Placement> _placement;
};

// Graphics under a point on one root canvas.
class CanvasHitTest {
public:
    CanvasHitTest(Canvas& canvas, Vector2 point) : _canvas(canvas), _point(point) {}

    // The last drawn graphic hit. An object is drawn before its children and a child before the
    // later ones, so the walk goes back from the last child and looks at the object itself last.
    Graphic* Topmost() const { return Topmost(_canvas.Owner(), nullptr); }
    // Every graphic hit, in drawing order (topmost last).
    void CollectAll(std::vector<RaycastHit>& hits) const { CollectAll(_canvas.Owner(), nullptr, hits); }

private:
    Graphic* Topmost(GameObject& node, const LazyPlacement* parent) const {
        if (HidesSubtree(node, _canvas)) return nullptr;
        const LazyPlacement placement(node.GetComponent<RectTransform>(), parent);
        // Testing before the decrement visits 2, 1, 0 for three children and stops without
        // wrapping the unsigned index.
        for (std::size_t i = node.ChildCount(); i-- > 0;) {
            if (Graphic* hit = Topmost(node.Child(i), &placement)) return hit;
        }
        Graphic* last = nullptr;
        node.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (IsHit(graphic, placement)) last = &graphic;
        });
        return last;
    }

    void CollectAll(GameObject& node, const LazyPlacement* parent, std::vector<RaycastHit>& hits) const {
        if (HidesSubtree(node, _canvas)) return;
        const LazyPlacement placement(node.GetComponent<RectTransform>(), parent);
        node.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (IsHit(graphic, placement)) hits.push_back({&graphic, &_canvas});
        });
        for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectAll(node.Child(i), &placement, hits);
    }

    // `placement` is that of the graphic's own object.
    bool IsHit(const Graphic& graphic, const LazyPlacement& placement) const {
        if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled()) return false;
        const Placement* placed = placement.Get();
        return placed != nullptr && placed->ContainsScreenPoint(_point);
    }

    Canvas& _canvas;
    Vector2 _point;
};

// The objects a pointer holds besides those it hovers.
std::array<GameObject**, 4> HeldObjects(PointerEventData& data) {
    // The order is fixed: heldTokens pairs with it by index in Remember and ForgetDestroyed.
    return {&data.pointerEnter, &data.pointerPress, &data.pointerClick, &data.pointerDrag};
}

// Where a ray cast could reach it. Only for objects known to be alive.
bool IsUnderLiveCanvas(const GameObject& object) {
    const auto& live = Canvas::Live();
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        const auto owns = [node](const Canvas* canvas) { return &canvas->Owner() == node; };
        if (std::any_of(live.begin(), live.end(), owns)) return true;
    }
    return false;
}

// Freed since `token` was taken from it, or out of every live canvas.
bool IsGone(const GameObject* object, const std::weak_ptr<const void>& token) {
    // The token is tested before the object is touched: a freed object must not be dereferenced to
    // look for its canvas. Null counts as not gone, since nothing is held.
    return object != nullptr && (token.expired() || !IsUnderLiveCanvas(*object));
}

// Runs `call` on every live handler of type H on `node`; false when it has none. Components a
// handler adds wait for the next event.
template <typename H, typename Call>
bool Execute(GameObject* node, Call call) {
    if (node == nullptr) return false;
    bool handled = false;
    const std::size_t count = node->ComponentCount();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = node->ComponentAt(i);
        auto* handler = dynamic_cast<H*>(&component);
        if (handler == nullptr || !component.IsActiveAndEnabled()) continue;
        call(*handler);
        handled = true;
    }
    return handled;
}

template <typename H>
bool HasHandler(const GameObject& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (dynamic_cast<const H*>(&component) != nullptr && component.IsActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest object from `start` up that handles H.
template <typename H>
GameObject* FindHandler(GameObject* start) {
    for (GameObject* node = start; node != nullptr; node = node->Parent()) {
        if (HasHandler<H>(*node)) return node;
    }
    return nullptr;
}

// Nearest object that lies on both parent chains; each chain starts with the object itself. For a
// button and the panel holding it the answer is the panel. Null when the trees are separate or
// either argument is null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x != nullptr; x = x->Parent()) {
        for (GameObject* y = b; y != nullptr; y = y->Parent()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<RaycastHit> InputDispatcher::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastHit> all;
    const auto canvases = Canvas::ShownRootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!HasLiveRaycaster(**it)) continue;
        const auto first = static_cast<std::ptrdiff_t>(all.size());
        CanvasHitTest(**it, screenPoint).CollectAll(all);
        // CollectAll appends with the topmost last, while canvases are visited from the last one
        // back. Reversing just this canvas's stretch makes the whole list run from topmost down:
        // with two hits already stored, only index 2 onwards is turned.
        std::reverse(all.begin() + first, all.end());
    }
    return all;
}

std::optional<RaycastHit> InputDispatcher::Raycast(Vector2 screenPoint) {
    const auto canvases = Canvas::ShownRootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!HasLiveRaycaster(**it)) continue;
        if (Graphic* hit = CanvasHitTest(**it, screenPoint).Topmost()) return RaycastHit{hit, *it};
    }
    return std::nullopt;
}

float InputDispatcher::DragThreshold() const {
    // At a DPI scale of 2 the default of 10 becomes 20; a set threshold is used as it is.
    return _dragThreshold.value_or(DefaultDragThreshold * Screen::DpiScale());
}

void InputDispatcher::Dispatch(const InputEvent& event) {
    if (!event.IsPointer()) return;
    if (event.type == InputEventType::PointerDown) {
        // A press for an id that is still held first closes the old one without a click, so its
        // handlers get their up, end-drag and exit calls before the new state starts empty.
        if (const auto held = _pointers.find(event.pointerId); held != _pointers.end()) {
            ForgetDestroyed(held->second);
            Release(held->second, held->second.data.position, false);
            _pointers.erase(held);
        }
        return Remember(Press(event.pointerId, event.position));
    }
    const auto found = _pointers.find(event.pointerId);
    if (found == _pointers.end()) return;
    ForgetDestroyed(found->second);
    if (event.type == InputEventType::PointerMove) {
        Move(found->second, event.position);
        return Remember(found->second);
    }
    Release(found->second, event.position, true);
    _pointers.erase(event.pointerId);
}

void InputDispatcher::CancelAll() {
    for (auto& [id, pointer] : _pointers) {
        ForgetDestroyed(pointer);
        // Passing the last known position avoids a final Move; the handlers still get their up,
        // end-drag and exit calls, but no click.
        Release(pointer, pointer.data.position, false);
    }
    _pointers.clear();
}

InputDispatcher::PointerState& InputDispatcher::Press(int pointerId, Vector2 position) {
    PointerState& pointer = _pointers[pointerId];
    PointerEventData& data = pointer.data;
    data.pointerId = pointerId;
    data.position = data.pressPosition = position;
    data.eligibleForClick = true;
    const auto hit = Raycast(position);
    data.hitGraphic = hit ? hit->graphic : nullptr;
    GameObject* target = hit ? &hit->graphic->Owner() : nullptr;
    Hover(pointer, target);
    // Each search goes up on its own, so one touch can hold different objects: on a label in a
    // button in a scrolling list, the button may take the click and the list the drag.
    data.pointerClick = FindHandler<IPointerClickHandler>(target);
    data.pointerPress = FindHandler<IPointerDownHandler>(target);
    if (data.pointerPress == nullptr) {
        data.pointerPress = data.pointerClick;
    } else {
        Execute<IPointerDownHandler>(data.pointerPress, [&data](auto& h) { h.OnPointerDown(data); });
    }
    data.pointerDrag = FindHandler<IDragHandler>(target);
    return pointer;
}

void InputDispatcher::Move(PointerState& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    const auto hit = Raycast(position);
    data.hitGraphic = hit ? hit->graphic : nullptr;
    Hover(pointer, hit ? &hit->graphic->Owner() : nullptr);
    // Measured in a straight line from the press, not along the path: with a threshold of 10, a
    // move from (0,0) to (6,8) just reaches it. Once lost, the click does not come back when the
    // pointer returns to the start.
    const bool beyondThreshold = (position - data.pressPosition).Length() >= DragThreshold();
    if (beyondThreshold) data.eligibleForClick = false;
    if (data.pointerDrag == nullptr) return;
    if (!data.dragging && (beyondThreshold || !data.useDragThreshold)) {
        data.dragging = true;
        Execute<IBeginDragHandler>(data.pointerDrag, [&data](auto& h) { h.OnBeginDrag(data); });
        if (data.pointerPress != data.pointerDrag) {
            // A drag of something else (a list under a button) takes the press away.
            Execute<IPointerUpHandler>(data.pointerPress, [&data](auto& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
        }
    }
    if (data.dragging) Execute<IDragHandler>(data.pointerDrag, [&data](auto& h) { h.OnDrag(data); });
}

void InputDispatcher::Release(PointerState& pointer, Vector2 position, bool allowClick) {
    PointerEventData& data = pointer.data;
    // Moving first brings hover and drag state to the final position, so an up far from the press
    // cannot still click and the comparison below sees the object under the pointer now.
    if (position != data.position) Move(pointer, position);
    Execute<IPointerUpHandler>(data.pointerPress, [&data](auto& h) { h.OnPointerUp(data); });
    // The click needs the same handler at both ends, not the same graphic: pressing a button's
    // label and letting go on its icon counts, letting go on another button does not.
    const bool click = allowClick && data.eligibleForClick && data.pointerClick != nullptr &&
                       data.pointerClick == FindHandler<IPointerClickHandler>(data.pointerEnter);
    if (click) Execute<IPointerClickHandler>(data.pointerClick, [&data](auto& h) { h.OnPointerClick(data); });
    if (data.dragging) Execute<IEndDragHandler>(data.pointerDrag, [&data](auto& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerPress = data.pointerClick = data.pointerDrag = nullptr;
    Hover(pointer, nullptr);
}

void InputDispatcher::Hover(PointerState& pointer, GameObject* target) {
    PointerEventData& data = pointer.data;
    if (target == nullptr || data.pointerEnter == nullptr) {
        // Leave everything, innermost first.
        auto left = std::exchange(pointer.hovered, {});
        std::vector<GameObject*> order;
        // The parent chain gives the innermost-first order. Objects left over are hovered ones no
        // longer on it, for instance after a change of parent, and they get their exit last.
        for (GameObject* node = data.pointerEnter; node != nullptr; node = node->Parent()) {
            if (std::erase(left, node) > 0) order.push_back(node);
        }
        order.insert(order.end(), left.begin(), left.end());
        for (GameObject* object : order)
            Execute<IPointerExitHandler>(object, [&data](auto& h) { h.OnPointerExit(data); });
        data.pointerEnter = nullptr;
        if (target == nullptr) return;
    }
    if (data.pointerEnter == target) return;
    // Objects shared by the old and new chains get neither exit nor enter: going from one button
    // to another in the same panel leaves the panel hovered.
    GameObject* common = CommonRoot(data.pointerEnter, target);
    for (GameObject* node = data.pointerEnter; node != nullptr && node != common; node = node->Parent()) {
        Execute<IPointerExitHandler>(node, [&data](auto& h) { h.OnPointerExit(data); });
        std::erase(pointer.hovered, node);
    }
    data.pointerEnter = target;
    for (GameObject* node = target; node != nullptr && node != common; node = node->Parent()) {
        Execute<IPointerEnterHandler>(node, [&data](auto& h) { h.OnPointerEnter(data); });
        pointer.hovered.push_back(node);
    }
}

void InputDispatcher::ForgetDestroyed(PointerState& pointer) const {
    PointerEventData& data = pointer.data;
    const auto held = HeldObjects(data);
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (IsGone(*held[i], pointer.heldTokens[i])) *held[i] = nullptr;
    }
    std::size_t kept = 0;
    // Packs the survivors to the front while keeping both lists in step: of A, a gone one and C, A
    // stays at 0, C moves to 1 and kept ends at 2. The at() relies on Remember having stored one
    // token per hovered object.
    for (std::size_t i = 0; i < pointer.hovered.size(); ++i) {
        if (IsGone(pointer.hovered[i], pointer.hoveredTokens.at(i))) continue;
        pointer.hovered[kept] = pointer.hovered[i];
        pointer.hoveredTokens[kept++] = std::move(pointer.hoveredTokens[i]);
    }
    pointer.hovered.resize(kept);
    pointer.hoveredTokens.resize(kept);
    // The chain walks parents: an object whose ancestor went away is gone with it.
    if (data.pointerEnter == nullptr) {
        pointer.hovered.clear();
        pointer.hoveredTokens.clear();
    }
    // No token is kept for the graphic, so it cannot be checked and is dropped; the next ray cast
    // in Move sets it again. A release at an unchanged position casts no ray, and its handlers see
    // null.
    data.hitGraphic = nullptr;
}

void InputDispatcher::Remember(PointerState& pointer) const {
    const auto held = HeldObjects(pointer.data);
    for (std::size_t i = 0; i < held.size(); ++i) {
        // An empty token reads as expired, which does no harm because IsGone checks for a null
        // object first.
        pointer.heldTokens[i] = *held[i] != nullptr ? (*held[i])->Token() : std::weak_ptr<const void>{};
    }
    pointer.hoveredTokens.clear();
    for (const GameObject* object : pointer.hovered) pointer.hoveredTokens.push_back(object->Token());
}

}  // namespace Velmo::Engine
