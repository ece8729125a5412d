/*
 * Holds one clip's playback time, moves it by the scaled frame time and turns it into a moment
 * inside the clip according to the wrap mode.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace Velmo::Engine {

AnimationState::AnimationState(AnimationClip clip) : _clip(std::move(clip)) {
    // A negative length would give the clamps below an upper bound under their lower one, which is
    // undefined.
    _clip.length = std::max(_clip.length, 0.0f);
}

float AnimationState::NormalizedTime() const {
    return _clip.length > 0 ? _time / _clip.length : 0.0f;
}

bool AnimationState::Advance(float deltaSeconds) {
    _time += deltaSeconds * _speed;
    switch (_clip.wrap) {
        case WrapMode::Once:
            // A negative speed runs out at the start instead of the end.
            return _time >= _clip.length || _time < 0;
        case WrapMode::Loop:
            _time = SampleTime();
            return false;
        case WrapMode::ClampForever:
            _time = std::clamp(_time, 0.0f, _clip.length);
            return false;
    }
    return false;
}

float AnimationState::SampleTime() const {
    if (_clip.wrap != WrapMode::Loop) return std::clamp(_time, 0.0f, _clip.length);
    if (_clip.length <= 0) return 0;
    // fmod keeps the sign: with length 2, a time of -0.5 stays -0.5 and becomes 1.5.
    const float wrapped = std::fmod(_time, _clip.length);
    return wrapped < 0 ? wrapped + _clip.length : wrapped;
}

void AnimationState::Pose(GameObject& object) const {
    if (_weight > 0 && _clip.sample) _clip.sample(object, SampleTime());
}

}  // namespace Velmo::Engine
