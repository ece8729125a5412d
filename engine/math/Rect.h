// An axis-aligned rectangle: x, y is its lower-left corner (y grows upwards).
#pragma once

#include "engine/math/Vector.h"

namespace Velmo::Engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    // Edges are inside on the lower-left and outside on the upper-right, so tiled rectangles
    // never both contain a point on their shared edge.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Velmo::Engine
