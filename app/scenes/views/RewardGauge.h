// The end-of-game view's gauge toward the next credits reward, with the reward it pays. The
// view's entry clip fills it from where it stood to where the completed level brings it.
#pragma once

#include "app/scenes/views/ViewElements.h"
#include "core/di/Container.h"

class TextCreditRewardAmountBehaviour;
class UserCreditsRewardProgressBarBehaviour;

struct RewardGauge {
    Velmo::Engine::GameObject* root = nullptr;
    UserCreditsRewardProgressBarBehaviour* progress = nullptr;
    TextCreditRewardAmountBehaviour* amount = nullptr;

    static RewardGauge Build(Velmo::Engine::GameObject& parent, const ViewElements& elements,
                             const Placement& placement);
    // `intro` posed over its own length, then the gauge filled over `fillLength` seconds.
    Velmo::Engine::AnimationClip FillAfter(Velmo::Engine::AnimationClip intro, float fillLength) const;
    void Inject(Velmo::Common::DI::Container& container) const;
};
