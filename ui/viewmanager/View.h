// One screen of the view manager's table: the canvas it draws, the camera that draws it, its
// behaviour (may be absent), and why input is blocked for it: globally (all views blocked) or
// locally (the view is hidden). Input reaches a view only when neither holds.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

#include <cstddef>
#include <functional>

namespace Velmo::ViewManager {

class ViewBehaviour;
class ViewManager;

struct View {
    View() = default;
    View(Engine::Canvas* viewCanvas, Engine::Camera* viewCamera, ViewBehaviour* viewBehaviour);

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<ViewBehaviour> behaviour;

    bool GlobalRaycastDisabled() const { return _globalRaycastDisabled; }
    bool LocalRaycastDisabled() const { return _localRaycastDisabled; }
    void SetGlobalRaycastEnabled(bool enabled);
    void SetLocalRaycastEnabled(bool enabled);
    // Turns the view's raycasters on exactly when neither flag is set: the behaviour's list when
    // there is a behaviour, else the raycaster of the canvas.
    void ApplyRaycast();

    void ShowView(const View& viewFrom, ViewManager& manager) const;
    void HideView(const View& viewTo, ViewManager& manager) const;

    // The same canvas, camera and behaviour; the flags do not count.
    friend bool operator==(const View& a, const View& b);

private:
    bool _globalRaycastDisabled = false;
    bool _localRaycastDisabled = false;
};

}  // namespace Velmo::ViewManager

template <>
struct std::hash<Velmo::ViewManager::View> {
    std::size_t operator()(const Velmo::ViewManager::View& view) const;
};
