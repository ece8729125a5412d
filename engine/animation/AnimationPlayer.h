// The legacy animation player: named clips with a default one, played one at a time on engine
// time during the scene's animation pass. A clip that plays once stops at its end.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

class AnimationPlayer : public Component {
public:
    // The first clip added becomes the default one. A clip with a name already there replaces it.
    void AddClip(AnimationClip clip);
    bool SetDefaultClip(std::string_view name);
    const std::string& DefaultClipName() const { return _defaultClip; }
    std::size_t ClipCount() const { return _states.size(); }

    // Null when there is no such clip.
    AnimationState* State(std::string_view name);
    AnimationState* DefaultState() { return State(_defaultClip); }

    // Plays the clip and stops the others; a clip already playing goes on from where it is.
    // False, with a warning, when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Stopping rewinds.
    void Stop();
    void Stop(std::string_view name);
    // Back to the start, playing or not.
    void Rewind();
    void Rewind(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Poses every enabled clip at its current time, without advancing.
    void Sample();

protected:
    void Animate(float deltaSeconds) override;
    bool WantsFrames() const override { return IsPlaying(); }

private:
    // The clip's index, or the clip count when there is none.
    std::size_t IndexOf(std::string_view name) const;

    std::vector<AnimationState> _states;
    std::string _defaultClip;
};

}  // namespace Velmo::Engine
