// A legacy animation player and one of its clips (empty name: the default clip), as the game's
// screens play and await them. The player may be absent; then Play and Rewind do nothing.
// An AnimationData refers to its player and must not outlive it.
#pragma once

#include "core/rx/Rx.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/loop/Routine.h"

#include <optional>
#include <string>

namespace Velmo::Common::Rx {

struct AnimationData {
    Engine::AnimationPlayer* animation = nullptr;
    std::string clipName;

    bool HasAnimation() const { return animation != nullptr; }
    void Play() const;
    void Rewind() const;
    // Pose the clip at `time` seconds (or at a normalised time) without disturbing it. Both need
    // a player.
    void Sample(float time) const;
    void SampleNormalized(float normalizedTime) const;
    // Waits one frame, then while the player reports it is playing. Absent without a player.
    std::optional<Engine::Routine> WhilePlaying() const;
    // One unit when a fresh run of WhilePlaying ends (on the scene's free routines, so the
    // wait does not depend on the player's object being active). Without a player: one unit a
    // frame later, so a flow that awaits a missing animation goes on instead of stalling.
    Observable<Unit> WhilePlayingAsObservable() const;

private:
    Engine::AnimationState* ClipState() const;
};

}  // namespace Velmo::Common::Rx
