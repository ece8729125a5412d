/*
 * Feeds the current window size to a CanvasCorrection on every update. Awake captures the canvas's
 * original values, and without a canvas the component stays idle.
 */
#include "ui/widgets/HighRatioScreenCorrector.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

using Velmo::Engine::Canvas;
using Velmo::Engine::Screen;

HighRatioScreenCorrector& HighRatioScreenCorrector::Fit(Canvas& canvas) {
    canvas.matchWidthOrHeight = 1;
    return canvas.Owner().AddComponent<HighRatioScreenCorrector>();
}

void HighRatioScreenCorrector::Awake() {
    _canvas = Owner().GetComponent<Canvas>();
    if (_canvas == nullptr) {
        Velmo::Engine::Log::Error("HighRatioScreenCorrector on '{}' needs a canvas", Owner().Path());
        return;
    }
    _correction.Capture(*_canvas);
}

void HighRatioScreenCorrector::Update() {
    // Cheap to call each frame, since Apply returns at once while the size is unchanged.
    if (_canvas != nullptr)
        _correction.Apply(*_canvas, {Screen::Width(), Screen::Height()}, CameraRatio, true);
}
