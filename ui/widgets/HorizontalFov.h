// Sets a camera's vertical field of view from the screen's shape when it starts, so that the
// horizontal extent chosen for `screenRatio` (width / height) stays the same on other shapes:
// taller screens get a wider vertical angle, within `range` (minimum x, maximum y).
#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

class HorizontalFov final : public Velmo::Engine::Component {
public:
    float targetFov = 60;
    float screenRatio = 0.5625F;
    Velmo::Engine::Vector2 range{1, 179};

    // The field of view for a screen of `width` x `height` pixels.
    float FovFor(int width, int height) const;

protected:
    void Start() override;
};
