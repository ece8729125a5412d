/*
 * Ages and drops points each frame before checking whether it emits, so an existing trail still
 * fades after emitting stops.
 */
#include "engine/ui/Trail.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Velmo::Engine {

void Trail::Animate(float deltaSeconds) {
    for (TrailPoint& point : _points) point.age += deltaSeconds;
    std::erase_if(_points, [this](const TrailPoint& point) { return point.age > time; });
    const RectTransform* rect = Owner().GetComponent<RectTransform>();
    if (!emitting || rect == nullptr) return;
    const Vector2 position = rect->ScreenPosition();
    if (!_lastDrop || (position - *_lastDrop).Length() >= minVertexDistance) {
        _points.push_back({position, 0});
        _lastDrop = position;
    }
}

void Trail::Clear() {
    _points.clear();
    // Without a last drop, the next emitting frame adds a point at once, whatever the distance.
    _lastDrop.reset();
}

}  // namespace Velmo::Engine
