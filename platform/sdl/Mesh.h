// What the renderer draws: convex polygons whose vertices carry a position, a texture
// coordinate of their sprite (0 to 1, v growing upwards like the sprite's own y) and a colour.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Velmo::Sdl {

struct MeshVertex {
    Engine::Vector2 position;
    Engine::Vector2 uv;
    Engine::Color color = Engine::Color::White();
};

// Drawn as a fan from its first vertex.
using MeshPolygon = std::vector<MeshVertex>;

// Keeps the part of `polygon` where dot(position, normal) <= offset; texture coordinates and
// colours are interpolated along cut edges. Empty when nothing is left.
MeshPolygon ClipPolygon(const MeshPolygon& polygon, Engine::Vector2 normal, float offset);

// Signed area (positive when counter-clockwise, y up).
float PolygonArea(const MeshPolygon& polygon);

}  // namespace Velmo::Sdl
