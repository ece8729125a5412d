// The credits-reward view (view 7): the reward just paid and the balance counting up to it, a
// button to continue and one to watch a video that pays the reward once more. Its three clips are
// the entry (the card pops in, then the balance counts), the plain closing and the bonus closing
// (the balance counts the video's credits, then the card goes).
#pragma once

#include "app/scenes/views/ViewElements.h"
#include "core/di/Container.h"
#include "core/streams/AnimationData.h"
#include "features/ads/api/RewardedButton.h"
#include "ui/viewmanager/ViewBehaviour.h"

namespace Ads {
class RewardedAvailableBehaviour;
}

class TextCreditBonusAmountBehaviour;
class TextCreditCountBehaviour;

struct CreditsRewardView {
    static constexpr char EntryClip[] = "DiamondRewardAnimation";
    static constexpr char EndClip[] = "DiamondRewardAnimationEnd";
    static constexpr char EndBonusClip[] = "DiamondRewardAnimationEndBonus";

    ViewFrame frame;
    Velmo::ViewManager::ViewBehaviour* behaviour = nullptr;
    Velmo::Engine::AnimationPlayer* animation = nullptr;
    Velmo::ViewManager::AnimationPreClickButton* continueButton = nullptr;
    static constexpr char VideoSource[] = "DiamondReward";

    // Usable only while a video is ready; a watched video pays the reward once more.
    Ads::RewardedButton* videoButton = nullptr;
    Ads::RewardedAvailableBehaviour* videoOffer = nullptr;
    TextCreditBonusAmountBehaviour* amount = nullptr;
    TextCreditCountBehaviour* balance = nullptr;

    static CreditsRewardView Build(Velmo::Engine::Scene& scene, const ViewElements& elements);

    Velmo::Common::Rx::AnimationData Entry() const { return {animation, EntryClip}; }
    Velmo::Common::Rx::AnimationData End() const { return {animation, EndClip}; }
    Velmo::Common::Rx::AnimationData EndBonus() const { return {animation, EndBonusClip}; }
    // Without rewarded videos composed, the video button is put away.
    void Inject(Velmo::Common::DI::Container& container) const;
};
