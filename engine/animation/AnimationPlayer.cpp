/*
 * Keeps one state per clip name and lets each state's enabled flag decide what runs. Play enables
 * one state and stops the others; Animate then advances and poses the enabled ones until a clip
 * that plays once runs out. Stopping and rewinding change only flags and times, so the object
 * keeps its pose until a clip is sampled again.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Velmo::Engine {

void AnimationPlayer::AddClip(AnimationClip clip) {
    // Must read the name before the clip is moved into its state below.
    if (_states.empty()) _defaultClip = clip.name;
    if (AnimationState* existing = State(clip.name)) {
        *existing = AnimationState(std::move(clip));
        return;
    }
    _states.emplace_back(std::move(clip));
}

bool AnimationPlayer::SetDefaultClip(std::string_view name) {
    if (IndexOf(name) == _states.size()) {
        Log::Warning("Animation '{}' has no clip named '{}'", Owner().Path(), name);
        return false;
    }
    _defaultClip = name;
    return true;
}

// The pointer leads into the vector, so use it at once: adding a clip may move the states.
AnimationState* AnimationPlayer::State(std::string_view name) {
    const std::size_t index = IndexOf(name);
    return index < _states.size() ? &_states[index] : nullptr;
}

bool AnimationPlayer::Play() {
    return Play(_defaultClip);
}

bool AnimationPlayer::Play(std::string_view name) {
    AnimationState* played = State(name);
    if (!played) {
        Log::Warning("Animation '{}' has no clip named '{}'", Owner().Path(), name);
        return false;
    }
    // Only the other clips are rewound; the played one keeps its time, so playing it again does
    // not restart it.
    for (AnimationState& state : _states) {
        if (&state != played && state.Enabled()) {
            state.SetEnabled(false);
            state.SetTime(0);
        }
    }
    played->SetEnabled(true);
    // A state poses nothing at weight 0, so a weight lowered earlier would leave the clip playing
    // unseen.
    played->SetWeight(1);
    return true;
}

void AnimationPlayer::Stop() {
    for (AnimationState& state : _states) {
        state.SetEnabled(false);
        state.SetTime(0);
    }
}

void AnimationPlayer::Stop(std::string_view name) {
    if (AnimationState* state = State(name)) {
        state->SetEnabled(false);
        state->SetTime(0);
    }
}

void AnimationPlayer::Rewind() {
    for (AnimationState& state : _states) state.SetTime(0);
}

void AnimationPlayer::Rewind(std::string_view name) {
    if (AnimationState* state = State(name)) state->SetTime(0);
}

bool AnimationPlayer::IsPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const AnimationState& s) { return s.Enabled(); });
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
    const std::size_t index = IndexOf(name);
    return index < _states.size() && _states[index].Enabled();
}

void AnimationPlayer::Sample() {
    // By index: a sampling callback may add clips.
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].Enabled()) _states[i].Pose(Owner());
    }
}

void AnimationPlayer::Animate(float deltaSeconds) {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (!_states[i].Enabled()) continue;
        const bool ranOut = _states[i].Advance(deltaSeconds);
        // Pose before the rewind, or the object would jump back to its first pose. With a 1 s clip
        // at 0.9 s and normal speed, a 0.2 s frame brings the time to 1.1, poses at the clamped
        // 1.0, then resets it to 0.
        _states[i].Pose(Owner());
        // A clip that played once keeps its last pose and is stopped and rewound.
        if (ranOut) {
            _states[i].SetEnabled(false);
            _states[i].SetTime(0);
        }
    }
}

std::size_t AnimationPlayer::IndexOf(std::string_view name) const {
    auto found = std::find_if(_states.begin(), _states.end(),
                              [name](const AnimationState& s) { return s.Name() == name; });
    return static_cast<std::size_t>(found - _states.begin());
}

}  // namespace Velmo::Engine
