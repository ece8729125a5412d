// A themed component that shows one gradient of the theme (by index).
#pragma once

#include "engine/math/Gradient.h"
#include "features/themes/api/ThemedBehaviour.h"

namespace Velmo::Theme {

class GradientThemedBehaviour : public ThemedBehaviour {
public:
    int _gradientIndex = 0;

    void ChangeTheme(const ThemeDefinition& theme) override {
        if (_gradientIndex < 0 || _gradientIndex >= static_cast<int>(theme.gradients.size())) return;
        SetGradient(theme.gradients[static_cast<std::size_t>(_gradientIndex)]);
    }

    virtual Engine::Gradient GetGradient() = 0;
    virtual void SetGradient(const Engine::Gradient& gradient) = 0;
};

}  // namespace Velmo::Theme
