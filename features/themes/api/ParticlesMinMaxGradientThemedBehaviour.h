// Shows a particle colour of the theme (a constant, a random blend of two colours...) as the start
// colour of the particle emitter on its object, taken when it wakes up.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/ParticleEmitter.h"
#include "features/themes/api/ThemedBehaviour.h"

namespace Velmo::Theme {

class ParticlesMinMaxGradientThemedBehaviour final : public ThemedBehaviour {
public:
    int _colorIndex = 0;

    void ChangeTheme(const ThemeDefinition& theme) override {
        if (_emitter == nullptr || _colorIndex < 0 ||
            _colorIndex >= static_cast<int>(theme.particlesColor.size()))
            return;
        _emitter->startColor = theme.particlesColor[static_cast<std::size_t>(_colorIndex)];
    }

protected:
    void WakeUp() override { _emitter = Owner().GetComponent<Engine::ParticleEmitter>(); }

private:
    Engine::ParticleEmitter* _emitter = nullptr;
};

}  // namespace Velmo::Theme
