// Shows a theme colour as the constant start colour of the particle emitter on its object.
#pragma once

#include "engine/ui/ParticleEmitter.h"
#include "features/themes/ComponentColorThemedBehaviour.h"

namespace Velmo::Theme {

class ParticlesColorThemedBehaviour final : public ComponentColorThemedBehaviour<Engine::ParticleEmitter> {
public:
    Engine::Color GetColor() override { return component->startColor.MainColor(); }
    void SetColor(Engine::Color color) override {
        component->startColor = Engine::ParticleColor::Constant(color);
    }
};

}  // namespace Velmo::Theme
