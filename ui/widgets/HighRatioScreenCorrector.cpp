#include "ui/widgets/HighRatioScreenCorrector.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include <cmath>

using Velmo::Engine::Canvas;
using Velmo::Engine::Screen;

namespace {

std::pair<int, int> ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

}  // namespace

void HighRatioScreenCorrector::Awake() {
    _canvas = Owner().GetComponent<Canvas>();
    if (_canvas == nullptr) {
        Velmo::Engine::Log::Error("HighRatioScreenCorrector on '{}' needs a canvas", Owner().Path());
        return;
    }
    _originalReferenceResolution = {static_cast<int>(std::floor(_canvas->referenceResolution.x)),
                                    static_cast<int>(std::floor(_canvas->referenceResolution.y))};
    _originalRatio = static_cast<float>(_originalReferenceResolution.first) /
                     static_cast<float>(_originalReferenceResolution.second);
    if (_canvas->worldCamera) _originalFov = _canvas->worldCamera->fieldOfView;
}

void HighRatioScreenCorrector::Update() {
    const auto screen = ScreenSize();
    if (_canvas == nullptr || screen == _appliedScreenRect) return;
    _appliedScreenRect = screen;
    Apply(*_canvas, screen);
}

void HighRatioScreenCorrector::Apply(Canvas& canvas, std::pair<int, int> screen) const {
    const auto [width, height] = _originalReferenceResolution;
    auto* camera = canvas.worldCamera.Get();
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
    canvas.referenceResolution = {static_cast<float>(width), std::floor(taller * static_cast<float>(height))};
    if (camera == nullptr) return;
    const float widening = taller * CameraRatio;
    camera->fieldOfView = widening > 1 ? _originalFov * widening : _originalFov;
}
