/*
 * Corrects its canvas when enabled and not on every frame, so a resize is picked up at the next
 * enabling. Awake must have captured the canvas first.
 */
#include "ui/widgets/HighRatioScreenCorrectorBehaviour.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

using Velmo::Engine::Canvas;
using Velmo::Engine::Screen;

void HighRatioScreenCorrectorBehaviour::Awake() {
    _canvas = Owner().GetComponent<Canvas>();
    if (_canvas == nullptr) {
        Velmo::Engine::Log::Error("HighRatioScreenCorrectorBehaviour on '{}' needs a canvas", Owner().Path());
        return;
    }
    _correction.Capture(*_canvas);
}

void HighRatioScreenCorrectorBehaviour::OnEnable() {
    if (_canvas == nullptr) return;
    // Without a config, the ratio comes from a default-constructed one.
    const float ratio =
        config != nullptr ? config->ratioForCamera : HighRatioScreenCorrectorConfig{}.ratioForCamera;
    _correction.Apply(*_canvas, {Screen::Width(), Screen::Height()}, ratio, !ignoreCam);
}
