// Shows a theme colour as the background of the camera on its object: what a view's empty
// screen is cleared with.
#pragma once

#include "engine/ui/Camera.h"
#include "features/themes/ComponentColorThemedBehaviour.h"

namespace Velmo::Theme {

class CameraColorThemedBehaviour final : public ComponentColorThemedBehaviour<Engine::Camera> {
public:
    Engine::Color GetColor() override { return component->backgroundColor; }
    void SetColor(Engine::Color color) override { component->backgroundColor = color; }
};

}  // namespace Velmo::Theme
