// The playing state of one clip of an animation player: time, enabled (playing), weight, speed.
#pragma once

#include "engine/animation/AnimationClip.h"

#include <string>

namespace Velmo::Engine {

class AnimationState {
public:
    explicit AnimationState(AnimationClip clip);

    const std::string& Name() const { return _clip.name; }
    float Length() const { return _clip.length; }
    WrapMode Wrap() const { return _clip.wrap; }

    float Time() const { return _time; }
    void SetTime(float time) { _time = time; }
    // 0 at the start, 1 at the end; 0 for a clip of no length.
    float NormalizedTime() const;
    void SetNormalizedTime(float normalized) { _time = normalized * _clip.length; }
    // An enabled clip is playing: it advances every frame and poses its object.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    // A clip of weight 0 poses nothing.
    float Weight() const { return _weight; }
    void SetWeight(float weight) { _weight = weight; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

private:
    friend class AnimationPlayer;

    // Moves time by delta x speed under the wrap mode; true when a clip that plays once ran out.
    bool Advance(float deltaSeconds);
    // The time inside the clip that the current time poses.
    float SampleTime() const;
    void Pose(GameObject& object) const;

    AnimationClip _clip;
    float _time = 0;
    bool _enabled = false;
    float _weight = 1;
    float _speed = 1;
};

}  // namespace Velmo::Engine
