// A line through points of its rectangle's space (canvas units from its pivot), drawn in its
// colour with a thickness: the tutorial's path.
#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Velmo::Engine {

class UIPolyline : public Graphic {
public:
    UIPolyline() { raycastTarget = false; }

    std::vector<Vector2> points;
    float thickness = 20;
};

}  // namespace Velmo::Engine
