// Names an animator integer parameter for the animation events of its object; it does nothing
// by itself.
#pragma once

#include "engine/scene/Component.h"

#include <string>

class DecreaseAnimatorInteger : public Velmo::Engine::Component {
public:
    std::string key;
};
