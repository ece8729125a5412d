/*
 * Keeps the list of live canvases, converts between canvas units and screen pixels, and works out
 * the drawing order. Canvases enter the list in OnEnable and leave it in OnDisable.
 * ShownRootCanvases filters that list and sorts it by keys built from sort order, scene rank and
 * tree position. The size and both point conversions rest on ScaleFactor, which reads the current
 * screen size on each call.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Velmo::Engine {

namespace {
// Live canvases, in the order they became live.
std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Child indices from the scene root down to `object`: tree order compares these.
std::vector<std::size_t> TreePath(GameObject& object) {
    std::vector<std::size_t> path;
    for (GameObject* node = &object; node != nullptr; node = node->Parent()) {
        const GameObject* parent = node->Parent();
        std::size_t index = 0;
        if (parent != nullptr) {
            while (&parent->Child(index) != node) ++index;
        } else {
            const Scene& scene = node->GetScene();
            while (&scene.Root(index) != node) ++index;
        }
        path.push_back(index);
    }
    // The indices were gathered from the object upwards; comparing paths needs the root's index
    // first, so that {0, 5} sorts before {1}.
    std::reverse(path.begin(), path.end());
    return path;
}

bool IsLive(const Camera* camera) {
    return camera != nullptr && camera->IsActiveAndEnabled();
}
}  // namespace

// Blends in logarithms so that opposite ratios cancel out: at match 0.5, a screen twice as wide
// and half as high as the reference gives logs 1 and -1, hence a factor of 1, where a plain
// average would give 1.25. A reference without a positive width and height gives 1.
float CanvasScaleFactor(Vector2 referenceResolution, float matchWidthOrHeight, Vector2 screenSize) {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.0F, 1.0F);
    const float widthLog = std::log2(screenSize.x / referenceResolution.x);
    const float heightLog = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(Lerp(widthLog, heightLog, match));
}

float Canvas::ScaleFactor() const {
    return CanvasScaleFactor(referenceResolution, matchWidthOrHeight, Screen::Size());
}

Vector2 Canvas::Size() const {
    return Screen::Size() / ScaleFactor();
}

Affine2D Canvas::CanvasToScreen() const {
    const float scale = ScaleFactor();
    return Affine2D::Translation(Screen::Size() / 2) * Affine2D::Scaling({scale, scale});
}

// The inverse of CanvasToScreen, so the two must change together. On a screen 1000 wide at scale
// 2, canvas x 100 maps to pixel 700, and 700 maps back to 100.
Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) const {
    return (screenPoint - Screen::Size() / 2) / ScaleFactor();
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* node = Owner().Parent(); node != nullptr; node = node->Parent()) {
        if (node->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

bool Canvas::IsShown() const {
    if (!IsActiveAndEnabled()) return false;
    return !worldCamera || IsLive(worldCamera.Get());
}

void Canvas::OnEnable() {
    LiveCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(LiveCanvases(), this);
}

// This is the list itself, not a copy: enabling or disabling a canvas while iterating over it
// invalidates the iteration.
const std::vector<Canvas*>& Canvas::Live() {
    return LiveCanvases();
}

std::vector<Canvas*> Canvas::ShownRootCanvases() {
    std::vector<Canvas*> shown;
    std::map<const Scene*, std::size_t> sceneRank;  // scenes in the order their first canvas went live
    for (Canvas* canvas : LiveCanvases()) {
        // Ranks are given before the filter below, so hidden and nested canvases count too. A
        // scene already ranked keeps its first number.
        sceneRank.try_emplace(&canvas->Owner().GetScene(), sceneRank.size());
        if (canvas->IsRootCanvas() && canvas->IsShown()) shown.push_back(canvas);
    }
    // The defaulted comparison goes through the members in declaration order, so reordering them
    // changes the drawing order.
    struct Key {
        int sortOrder;
        std::size_t scene;
        std::vector<std::size_t> path;
        auto operator<=>(const Key&) const = default;
    };
    std::vector<std::pair<Key, Canvas*>> keyed;
    keyed.reserve(shown.size());
    for (Canvas* canvas : shown) {
        keyed.push_back(
            {{canvas->sortOrder, sceneRank[&canvas->Owner().GetScene()], TreePath(canvas->Owner())}, canvas});
    }
    // Only the keys are compared, never the pointers. Equal keys, as for two canvases on one
    // object, keep the order in which they went live.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) shown[i] = keyed[i].second;
    return shown;
}

}  // namespace Velmo::Engine
