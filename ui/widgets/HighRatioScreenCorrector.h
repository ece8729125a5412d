// Keeps the whole reference rectangle of a canvas on screen in any window shape. The canvas
// matches the reference height; a screen narrower than the reference would then lose its sides,
// so there the reference height grows until the reference width fits, and the canvas's world
// camera widens with it. Checked every frame, so a resized window is followed.
#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/CanvasCorrection.h"

namespace Velmo::Engine {
class Canvas;
}

class HighRatioScreenCorrector final : public Velmo::Engine::Component {
public:
    // The camera widens by the growth of the reference height times this factor, never narrows.
    static constexpr float CameraRatio = 0.9F;

    // Makes `canvas` keep its whole reference on screen in any window shape: it matches the
    // reference height and carries a corrector. Call once its reference and camera are set.
    static HighRatioScreenCorrector& Fit(Velmo::Engine::Canvas& canvas);

protected:
    void Awake() override;
    void Update() override;

private:
    Velmo::Engine::Canvas* _canvas = nullptr;
    CanvasCorrection _correction;
};
