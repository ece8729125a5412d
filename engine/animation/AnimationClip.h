// A legacy animation clip: a named stretch of time and how to pose the object at a moment of it.
#pragma once

#include <functional>
#include <string>

namespace Velmo::Engine {

class GameObject;

enum class WrapMode {
    Once,          // stops at the end, leaving the last pose, and rewinds
    Loop,          // starts over at the end
    ClampForever,  // holds the last pose and keeps playing
};

struct AnimationClip {
    std::string name;
    float length = 0;
    WrapMode wrap = WrapMode::Once;
    // Poses the animated object at a time in [0, length]; a clip without one moves nothing.
    std::function<void(GameObject&, float time)> sample;
};

}  // namespace Velmo::Engine
