// A picture by name, as the asset catalogue describes it: its size in pixels, its own pivot
// point (pixels from its lower-left corner) and the borders that stay unstretched when it is
// nine-sliced. An empty name is no sprite.
#pragma once

#include "engine/math/Vector.h"

#include <string>

namespace Velmo::Engine {

struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

struct Sprite {
    std::string name;
    Vector2 size;
    Vector2 pivot;
    SpriteBorder border;

    bool IsEmpty() const { return name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace Velmo::Engine
