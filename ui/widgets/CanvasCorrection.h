// The correction both screen correctors apply to a canvas: it remembers the canvas's reference
// resolution and its camera's field of view as they were, and on a screen narrower than the
// reference grows the reference height until the reference width fits, widening the camera by
// that growth times a factor (never narrowing it). Screens as wide as the reference or wider get
// the original values back.
#pragma once

#include <utility>

namespace Velmo::Engine {
class Canvas;
}

class CanvasCorrection {
public:
    // Takes the canvas's values as they are now.
    void Capture(const Velmo::Engine::Canvas& canvas);
    // Corrects `canvas` for `screen` (pixels); nothing when it was last corrected for the same
    // screen. `cameraRatio` scales the camera's widening; `moveCamera` false leaves it alone.
    void Apply(Velmo::Engine::Canvas& canvas, std::pair<int, int> screen, float cameraRatio, bool moveCamera);

private:
    std::pair<int, int> _originalReferenceResolution;
    std::pair<int, int> _appliedScreenRect;
    float _originalRatio = 1;
    float _originalFov = 0;
};
