// Shows a theme colour on the UI graphic (image, text, line) of its object.
#pragma once

#include "engine/ui/Graphic.h"
#include "features/themes/ComponentColorThemedBehaviour.h"

namespace Velmo::Theme {

class GraphicColorThemedBehaviour final : public ComponentColorThemedBehaviour<Engine::Graphic> {
public:
    Engine::Color GetColor() override { return component->color; }
    void SetColor(Engine::Color color) override { component->color = color; }
};

}  // namespace Velmo::Theme
