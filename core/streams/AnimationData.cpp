/*
 * Plays, samples and waits for one clip of an animation player, where an empty clip name means the
 * player's default clip. Playing, rewinding and waiting accept a missing player, but sampling
 * requires one. Both ways of waiting share one routine, and neither starts the animation.
 */
#include "core/streams/AnimationData.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <cassert>

namespace Velmo::Common::Rx {

namespace {

// Waits one frame before the first check, so even an idle player takes a frame to finish.
Engine::Routine WaitWhilePlaying(Engine::AnimationPlayer& player) {
    co_await Engine::WaitFrame{};
    while (player.IsPlaying()) co_await Engine::WaitFrame{};
}

}  // namespace

Engine::AnimationState* AnimationData::ClipState() const {
    assert(animation != nullptr && "sampling needs an animation player");
    return clipName.empty() ? animation->DefaultState() : animation->State(clipName);
}

void AnimationData::Play() const {
    if (!animation) return;
    if (clipName.empty()) {
        animation->Play();
    } else {
        animation->Play(clipName);
    }
}

void AnimationData::Rewind() const {
    if (animation) animation->Rewind();
}

void AnimationData::Sample(float time) const {
    auto* state = ClipState();
    if (!state) {
        Engine::Log::Warning("No clip {} to sample", clipName);
        return;
    }
    // Sampling needs the state enabled at full weight, so the old time, enabled flag and weight
    // are saved here and put back afterwards; a running animation keeps its position.
    const float savedTime = state->Time();
    const bool savedEnabled = state->Enabled();
    const float savedWeight = state->Weight();
    state->SetTime(time);
    state->SetEnabled(true);
    state->SetWeight(1);
    animation->Sample();
    state->SetEnabled(savedEnabled);
    state->SetWeight(savedWeight);
    state->SetTime(savedTime);
}

void AnimationData::SampleNormalized(float normalizedTime) const {
    auto* state = ClipState();
    if (!state) {
        Engine::Log::Warning("No clip {} to sample", clipName);
        return;
    }
    // Turns a fraction into clip time: 0.5 of a 2-second clip samples at 1 second.
    Sample(normalizedTime * state->Length());
}

std::optional<Engine::Routine> AnimationData::WhilePlaying() const {
    if (!animation) return std::nullopt;
    return WaitWhilePlaying(*animation);
}

Observable<Unit> AnimationData::WhilePlayingAsObservable() const {
    if (!animation) return Observable<Unit>(NextFrame());
    // Copies the pointer so that the stream does not depend on this object; the player must still
    // exist at subscription.
    auto* player = animation;
    return Observable<Unit>::Create([player](Observer<Unit> observer) {
        // Each subscription starts its own routine in the scene of the player's owner.
        auto handle = player->Owner().GetScene().Routines().Start(WaitWhilePlaying(*player));
        handle.OnFinished([observer](Engine::RoutineEnd end) mutable {
            // A routine that was stopped sends neither a value nor a completion.
            if (end != Engine::RoutineEnd::Completed) return;
            observer.OnNext(Unit{});
            observer.OnCompleted();
        });
        return Disposable::Create([handle] { handle.Stop(); });
    });
}

}  // namespace Velmo::Common::Rx
