// One popup of a space: its root object on the popups view and the animation that brings it in.
#pragma once

#include "core/streams/AnimationData.h"
#include "engine/scene/GameObject.h"

namespace Popups {

struct SpaceDefinition {
    Velmo::Engine::GameObject* root = nullptr;
    Velmo::Common::Rx::AnimationData playAnimation;

    // Shows or hides the popup; showing plays its animation.
    void SetActive(bool b) const;
};

}  // namespace Popups
