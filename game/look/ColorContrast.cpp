/*
 * Computes luminance and contrast from colour channels, and flattens a translucent colour first
 * where needed.
 */
#include "game/look/ColorContrast.h"

#include <algorithm>
#include <cmath>

namespace Velmo::Theme {

namespace {
float Linear(float channel) {
    return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
}
}  // namespace

float ColorContrast::RelativeLuminance(Engine::Color color) {
    return 0.2126F * Linear(color.r) + 0.7152F * Linear(color.g) + 0.0722F * Linear(color.b);
}

float ColorContrast::Ratio(Engine::Color a, Engine::Color b) {
    const float la = RelativeLuminance(a);
    const float lb = RelativeLuminance(b);
    // Taking the larger on top makes the argument order irrelevant, and the 0.05 keeps the divisor
    // above zero for black.
    return (std::max(la, lb) + 0.05F) / (std::min(la, lb) + 0.05F);
}

Engine::Color ColorContrast::Over(Engine::Color top, Engine::Color bottom) {
    // The top's alpha is the blend weight: white at 0.25 over black gives 0.25 grey, fully opaque.
    return {Engine::Lerp(bottom.r, top.r, top.a), Engine::Lerp(bottom.g, top.g, top.a),
            Engine::Lerp(bottom.b, top.b, top.a), 1};
}

}  // namespace Velmo::Theme
