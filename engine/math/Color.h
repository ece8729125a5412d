// An RGBA colour with float channels in [0, 1].
#pragma once

#include "engine/math/Vector.h"

namespace Velmo::Engine {

// A default-constructed colour is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // Transparent black, so blending from here to White passes through half-transparent grey: t =
    // 0.5 gives 0.5 in each channel.
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// Alpha blends like the other channels, and t is not clamped.
constexpr Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace Velmo::Engine
