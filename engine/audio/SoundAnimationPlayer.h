// Lets an object carry its own sound: plays its clip through the sound manager each time the
// object is shown.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Velmo::Engine {

class SoundAnimationPlayer final : public Component {
public:
    std::string _audioClip;

protected:
    void OnEnable() override;
};

}  // namespace Velmo::Engine
