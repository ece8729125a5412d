// A surface of UI drawn over the screen. Its size is in canvas units, scaled from the reference
// resolution to the screen by matching the width, the height or a blend of both. A root canvas
// (no canvas above it) draws its subtree in tree order, later objects on top; canvases are drawn
// by sort order, then by scene, then by tree order. Canvases inside a root canvas are part of
// it; disabling one hides its subtree.
#pragma once

#include "engine/math/Affine2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Camera.h"

#include <vector>

namespace Velmo::Engine {

class Canvas : public Component, public Trackable {
public:
    int sortOrder = 0;
    Vector2 referenceResolution{1080, 1920};
    // 0 matches the width, 1 the height, values between blend them logarithmically.
    float matchWidthOrHeight = 0;
    Ref<Camera> worldCamera;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    // The canvas's size in canvas units: the screen divided by the scale factor.
    Vector2 Size() const;
    // Maps the canvas's space (origin at its centre) to screen pixels.
    Affine2D CanvasToScreen() const;
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;

    bool IsRootCanvas() const;
    // Drawn and reachable by input: live, and its world camera (if any) live too.
    bool IsShown() const;

    // Root canvases that are shown, bottom first: the order they are drawn in.
    static std::vector<Canvas*> ShownRootCanvases();
    // Every live canvas, shown or not, in the order they became live.
    static const std::vector<Canvas*>& Live();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Screen pixels per canvas unit for a reference resolution on a screen.
float CanvasScaleFactor(Vector2 referenceResolution, float matchWidthOrHeight, Vector2 screenSize);

}  // namespace Velmo::Engine
