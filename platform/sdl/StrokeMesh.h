// Thick lines as strips of quads with mitred joints: the tutorial's polyline and the fading
// trails. Points and widths are in whatever space the caller draws in.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "platform/sdl/Mesh.h"

#include <vector>

namespace Velmo::Sdl {

struct StrokePoint {
    Engine::Vector2 position;
    Engine::Color color = Engine::Color::White();
};

// One quad per segment; points closer than a hundredth of a unit to the previous are dropped.
// Joints are mitred up to twice the half width, so sharp turns stay bounded.
std::vector<MeshPolygon> BuildStrokeMesh(const std::vector<StrokePoint>& points, float width);

}  // namespace Velmo::Sdl
