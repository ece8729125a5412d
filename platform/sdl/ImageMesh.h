// The polygons of an image in its rectangle's local space: one quad, or nine slices whose
// borders keep their size, then cut down to the fill amount. Radial fills start at the bottom
// and run clockwise, as gauges are drawn.
#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/Image.h"
#include "platform/sdl/Mesh.h"

#include <optional>
#include <vector>

namespace Velmo::Sdl {

struct NineSlice {
    // Canvas units each edge of the rectangle keeps unstretched.
    Engine::SpriteBorder local;
    // The same edges as fractions of the sprite's size.
    Engine::SpriteBorder uv;
};

struct ImageMeshSpec {
    std::optional<NineSlice> slices;
    bool filled = false;
    Engine::FillMethod fillMethod = Engine::FillMethod::Horizontal;
    float fillAmount = 1;
};

std::vector<MeshPolygon> BuildImageMesh(const Engine::Rect& rect, const ImageMeshSpec& spec);

}  // namespace Velmo::Sdl
