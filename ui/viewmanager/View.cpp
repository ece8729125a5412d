/*
 * Keeps a screen's input in step with its two block flags, passes show and hide on to the
 * behaviour, and defines identity by the objects the references resolve to. Both flag setters
 * store their flag and rerun ApplyRaycast.
 */
#include "ui/viewmanager/View.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"
#include "ui/viewmanager/ViewBehaviour.h"

namespace Velmo::ViewManager {

View::View(Engine::Canvas* viewCanvas, Engine::Camera* viewCamera, ViewBehaviour* viewBehaviour)
    : canvas(viewCanvas), camera(viewCamera), behaviour(viewBehaviour) {}

void View::SetGlobalRaycastEnabled(bool enabled) {
    _globalRaycastDisabled = !enabled;
    ApplyRaycast();
}

void View::SetLocalRaycastEnabled(bool enabled) {
    _localRaycastDisabled = !enabled;
    ApplyRaycast();
}

void View::ApplyRaycast() {
    // Lifting one block leaves the other in force: a hidden view stays without input when the
    // global block ends.
    const bool enabled = !_globalRaycastDisabled && !_localRaycastDisabled;
    // A behaviour takes over completely: the canvas raycaster is then left untouched, even if it
    // is not in the behaviour's list.
    if (auto* live = behaviour.Get()) {
        live->SetRaycastEnabled(enabled);
        return;
    }
    if (auto* drawn = canvas.Get()) {
        if (auto* raycaster = drawn->Owner().GetComponent<Engine::GraphicRaycaster>())
            raycaster->SetEnabled(enabled);
    }
}

void View::ShowView(const View& viewFrom, ViewManager& manager) const {
    if (auto* live = behaviour.Get()) live->ShowView(viewFrom, manager);
}

void View::HideView(const View& viewTo, ViewManager& manager) const {
    if (auto* live = behaviour.Get()) live->HideView(viewTo, manager);
}

bool operator==(const View& a, const View& b) {
    return a.canvas.Get() == b.canvas.Get() && a.camera.Get() == b.camera.Get() &&
           a.behaviour.Get() == b.behaviour.Get();
}

}  // namespace Velmo::ViewManager

// Uses the same three pointers as operator== and leaves out the flags, so equal views hash alike.
// An absent object mixes in nothing: canvas hash 2, camera hash 3 and no behaviour give 794, then
// 793, then 793 * 397 = 314821.
std::size_t std::hash<Velmo::ViewManager::View>::operator()(const Velmo::ViewManager::View& view) const {
    const std::hash<const void*> pointer;
    std::size_t hash = 0;
    if (const auto* canvas = view.canvas.Get()) hash = pointer(canvas) * 397;
    if (const auto* camera = view.camera.Get()) hash ^= pointer(camera);
    hash *= 397;
    if (const auto* behaviour = view.behaviour.Get()) hash ^= pointer(behaviour);
    return hash;
}
