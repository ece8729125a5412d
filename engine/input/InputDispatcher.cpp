#include "engine/input/InputDispatcher.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <unordered_set>

namespace Velmo::Engine {

namespace {

constexpr float DefaultDragThreshold = 10;

bool HasLiveRaycaster(Canvas& canvas) {
    const auto raycasters = canvas.Owner().GetComponents<GraphicRaycaster>();
    return std::any_of(raycasters.begin(), raycasters.end(),
                       [](const auto* r) { return r->IsActiveAndEnabled(); });
}

bool HidesSubtree(GameObject& node, const Canvas& root) {
    if (!node.ActiveSelf()) return true;
    const Canvas* nested = node.GetComponent<Canvas>();
    if (nested != nullptr && nested != &root && !nested->IsActiveAndEnabled()) return true;
    const auto groups = node.GetComponents<CanvasGroup>();
    return std::any_of(groups.begin(), groups.end(), [](const CanvasGroup* group) {
        return group->IsActiveAndEnabled() && !group->blocksRaycasts;
    });
}

// Hits of one canvas in drawing order (topmost last).
void CollectHits(GameObject& node, Canvas& canvas, Vector2 point, std::vector<RaycastHit>& hits) {
    if (HidesSubtree(node, canvas)) return;
    for (Graphic* graphic : node.GetComponents<Graphic>()) {
        if (!graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
        const RectTransform* rect = graphic->Transform();
        if (rect != nullptr && rect->ContainsScreenPoint(point)) hits.push_back({graphic, &canvas});
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectHits(node.Child(i), canvas, point, hits);
}

void CollectTree(GameObject& node, std::unordered_set<const GameObject*>& objects) {
    objects.insert(&node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectTree(node.Child(i), objects);
}

// Runs `call` on every live handler of type H on `node`; false when it has none.
template <typename H, typename Call>
bool Execute(GameObject* node, Call call) {
    if (node == nullptr) return false;
    bool handled = false;
    for (Component* component : node->GetComponents<Component>()) {
        auto* handler = dynamic_cast<H*>(component);
        if (handler == nullptr || !component->IsActiveAndEnabled()) continue;
        call(*handler);
        handled = true;
    }
    return handled;
}

template <typename H>
bool HasHandler(GameObject& node) {
    for (Component* component : node.GetComponents<Component>()) {
        if (dynamic_cast<H*>(component) != nullptr && component->IsActiveAndEnabled()) return true;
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
        std::vector<RaycastHit> hits;
        CollectHits((*it)->Owner(), **it, screenPoint, hits);
        all.insert(all.end(), hits.rbegin(), hits.rend());
    }
    return all;
}

std::optional<RaycastHit> InputDispatcher::Raycast(Vector2 screenPoint) {
    const auto hits = RaycastAll(screenPoint);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

float InputDispatcher::DragThreshold() const {
    return _dragThreshold.value_or(DefaultDragThreshold * Screen::DpiScale());
}

void InputDispatcher::Dispatch(const InputEvent& event) {
    if (!event.IsPointer()) return;
    if (event.type == InputEventType::PointerDown) {
        if (const auto held = _pointers.find(event.pointerId); held != _pointers.end()) {
            ForgetDestroyed(held->second);
            Release(held->second, held->second.data.position, false);
            _pointers.erase(held);
        }
        return Press(event.pointerId, event.position);
    }
    const auto found = _pointers.find(event.pointerId);
    if (found == _pointers.end()) return;
    ForgetDestroyed(found->second);
    if (event.type == InputEventType::PointerMove) return Move(found->second, event.position);
    Release(found->second, event.position, true);
    _pointers.erase(event.pointerId);
}

void InputDispatcher::CancelAll() {
    for (auto& [id, pointer] : _pointers) {
        ForgetDestroyed(pointer);
        Release(pointer, pointer.data.position, false);
    }
    _pointers.clear();
}

void InputDispatcher::Press(int pointerId, Vector2 position) {
    PointerState& pointer = _pointers[pointerId];
    PointerEventData& data = pointer.data;
    data.pointerId = pointerId;
    data.position = data.pressPosition = position;
    data.eligibleForClick = true;
    const auto hit = Raycast(position);
    data.hitGraphic = hit ? hit->graphic : nullptr;
    GameObject* target = hit ? &hit->graphic->Owner() : nullptr;
    Hover(pointer, target);
    data.pointerClick = FindHandler<IPointerClickHandler>(target);
    data.pointerPress = FindHandler<IPointerDownHandler>(target);
    if (data.pointerPress == nullptr) {
        data.pointerPress = data.pointerClick;
    } else {
        Execute<IPointerDownHandler>(data.pointerPress, [&data](auto& h) { h.OnPointerDown(data); });
    }
    data.pointerDrag = FindHandler<IDragHandler>(target);
}

void InputDispatcher::Move(PointerState& pointer, Vector2 position) {
    PointerEventData& data = pointer.data;
    data.delta = position - data.position;
    data.position = position;
    const auto hit = Raycast(position);
    data.hitGraphic = hit ? hit->graphic : nullptr;
    Hover(pointer, hit ? &hit->graphic->Owner() : nullptr);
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
    if (position != data.position) Move(pointer, position);
    Execute<IPointerUpHandler>(data.pointerPress, [&data](auto& h) { h.OnPointerUp(data); });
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
    std::unordered_set<const GameObject*> alive;
    for (Canvas* canvas : Canvas::Live()) CollectTree(canvas->Owner(), alive);
    const auto gone = [&alive](GameObject* object) { return object != nullptr && !alive.contains(object); };
    PointerEventData& data = pointer.data;
    for (GameObject** slot :
         {&data.pointerEnter, &data.pointerPress, &data.pointerClick, &data.pointerDrag}) {
        if (gone(*slot)) *slot = nullptr;
    }
    std::erase_if(pointer.hovered, gone);
    // The chain walks parents: an object whose ancestor went away is gone with it.
    if (data.pointerEnter == nullptr) pointer.hovered.clear();
    data.hitGraphic = nullptr;
}

}  // namespace Velmo::Engine
