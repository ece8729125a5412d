/*
 * Adjusts a canvas's reference height and camera to the screen's shape. Capture must run before
 * Apply, which computes from the stored originals and not from the canvas's current values, so
 * repeated corrections do not build up.
 */
#include "ui/widgets/CanvasCorrection.h"

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

#include <cmath>

using Velmo::Engine::Canvas;

void CanvasCorrection::Capture(const Canvas& canvas) {
    _originalReferenceResolution = {static_cast<int>(std::floor(canvas.referenceResolution.x)),
                                    static_cast<int>(std::floor(canvas.referenceResolution.y))};
    _originalRatio = static_cast<float>(_originalReferenceResolution.first) /
                     static_cast<float>(_originalReferenceResolution.second);
    // The camera must be assigned by now for its field of view to be remembered.
    if (canvas.worldCamera) _originalFov = canvas.worldCamera->fieldOfView;
}

void CanvasCorrection::Apply(Canvas& canvas, std::pair<int, int> screen, float cameraRatio, bool moveCamera) {
    // Only the screen is compared: a new cameraRatio or moveCamera takes effect at the next size
    // change.
    if (screen == _appliedScreenRect) return;
    _appliedScreenRect = screen;
    const auto [width, height] = _originalReferenceResolution;
    auto* camera = moveCamera ? canvas.worldCamera.Get() : nullptr;
    const float screenRatio = static_cast<float>(screen.first) / static_cast<float>(screen.second);
    if (_originalRatio <= screenRatio) {
        canvas.referenceResolution = {static_cast<float>(width), static_cast<float>(height)};
        if (camera != nullptr) camera->fieldOfView = _originalFov;
        return;
    }
    // How much taller than the reference the screen is, at the screen's width.
    const float taller =
        static_cast<float>(screen.second) /
        (static_cast<float>(height) * static_cast<float>(screen.first) / static_cast<float>(width));
    // A 1080 by 1920 reference on a 1080 by 2400 screen gives taller 1.25 and height 2400; with
    // cameraRatio 0.9 the widening is 1.125, turning a field of view of 60 into 67.5.
    canvas.referenceResolution = {static_cast<float>(width), std::floor(taller * static_cast<float>(height))};
    if (camera == nullptr) return;
    const float widening = taller * cameraRatio;
    camera->fieldOfView = widening > 1 ? _originalFov * widening : _originalFov;
}
