// Something drawn on a canvas: a colour, and whether it stops touches (raycast target). The
// drawn colour is the colour with its alpha multiplied by the canvas groups above it.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Velmo::Engine {

class RectTransform;

class Graphic : public Component, public Trackable {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    Color DrawnColor() const;
    // The rectangle on the same object; null when there is none.
    RectTransform* Transform() const;
};

}  // namespace Velmo::Engine
