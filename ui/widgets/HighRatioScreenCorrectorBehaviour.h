// The canvas correction of HighRatioScreenCorrector, tuned by a shared config and applied each
// time the component is enabled rather than every frame: for canvases that are enabled anew when
// they show, or whose camera another component drives (`ignoreCam`).
#pragma once

#include "engine/scene/Component.h"
#include "ui/widgets/CanvasCorrection.h"
#include "ui/widgets/HighRatioScreenCorrectorConfig.h"

namespace Velmo::Engine {
class Canvas;
}

class HighRatioScreenCorrectorBehaviour final : public Velmo::Engine::Component {
public:
    // Must outlive the component; without one the camera factor is 1.
    const HighRatioScreenCorrectorConfig* config = nullptr;
    // Leaves the canvas's camera alone.
    bool ignoreCam = false;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Velmo::Engine::Canvas* _canvas = nullptr;
    CanvasCorrection _correction;
};
