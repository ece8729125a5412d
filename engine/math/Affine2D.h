// A 2D affine transform (a 2x2 linear part and a translation), for mapping a UI rectangle's
// local space to screen pixels and back.
#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace Velmo::Engine {

struct Affine2D {
    // Columns of the linear part: where the local x and y axes go.
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};
    Vector2 origin;

    static constexpr Affine2D Translation(Vector2 offset) { return {{1, 0}, {0, 1}, offset}; }
    static constexpr Affine2D Scaling(Vector2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }

    constexpr Vector2 Apply(Vector2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
    constexpr Vector2 ApplyToVector(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
    // This transform after `inner`: (a * b)(p) = a(b(p)).
    friend constexpr Affine2D operator*(const Affine2D& a, const Affine2D& b) {
        return {a.ApplyToVector(b.xAxis), a.ApplyToVector(b.yAxis), a.Apply(b.origin)};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - yAxis.x * xAxis.y; }
    // None when the transform flattens space (a zero scale).
    std::optional<Affine2D> Inverse() const {
        const float det = Determinant();
        if (std::abs(det) < 1e-12F) return std::nullopt;
        const Vector2 ix{yAxis.y / det, -xAxis.y / det};
        const Vector2 iy{-yAxis.x / det, xAxis.x / det};
        const Vector2 io = Vector2{} - (ix * origin.x + iy * origin.y);
        return Affine2D{ix, iy, io};
    }
};

}  // namespace Velmo::Engine
