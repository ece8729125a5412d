// Contrast of two colours as the accessibility guidelines measure it: relative luminance of the
// linearised sRGB channels and the ratio (lighter + 0.05) / (darker + 0.05), from 1 to 21.
// Translucent colours are first blended over what they are drawn on.
#pragma once

#include "engine/math/Color.h"

namespace Velmo::Theme {

class ColorContrast {
public:
    static float RelativeLuminance(Engine::Color color);
    static float Ratio(Engine::Color a, Engine::Color b);
    // `top` drawn over the opaque `bottom`.
    static Engine::Color Over(Engine::Color top, Engine::Color bottom);
};

}  // namespace Velmo::Theme
