/*
 * Builds one chain that carries a view entry through the entry animation, the reward amount, the
 * player's choice and the closing animation to a final unit. Each step yields an inner stream
 * followed by Switch, so when a later entry reaches a step, it displaces what an earlier one left
 * running there. The amount comes from a separate replayed stream that Init connects at once.
 */
#include "features/rewards/api/CreditsRewardEnded.h"

#include "engine/ui/Button.h"
#include "game/flow/IPostRewardVideoButton.h"
#include "game/flow/ViewConstants.h"
#include "game/user/User.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/widgets/ButtonClickStream.h"

namespace DI = Velmo::Common::DI;
namespace Rx = Velmo::Common::Rx;
using Velmo::Common::User::CreditMovement;
using Velmo::Common::User::CreditMovementReason;
using Velmo::Common::User::User;

namespace {

// A movement counts when its reason shares a bit with this mask; the others leave the remembered
// amount alone.
constexpr int RewardReasons =
    static_cast<int>(CreditMovementReason::Progression) | static_cast<int>(CreditMovementReason::DailyPuzzle);

// Plays `animation` when subscribed and emits `value` once it has finished.
template <typename T>
Rx::Observable<T> PlayThen(const Rx::AnimationData& animation, T value) {
    // Defer ties Play to the subscription, so merely building the stream starts nothing and each
    // new subscription plays the animation again.
    return Rx::Defer([animation, value] {
        animation.Play();
        return animation.WhilePlayingAsObservable() | Rx::Select([value](Rx::Unit) { return value; });
    });
}

}  // namespace

CreditsRewardEnded::~CreditsRewardEnded() {
    // The connection belongs to this object and not to a subscriber of the amount, so it has to be
    // ended here.
    _latestRewardConnection.Dispose();
}

void CreditsRewardEnded::Init(DI::Id<"DiamondRewardAnimation", Rx::AnimationData&> animation,
                              DI::Id<"DiamondRewardAnimation", Velmo::Engine::Button&> continueButton,
                              DI::Id<"DiamondRewardAnimation", IPostRewardVideoButton&> rewardedButton,
                              DI::Id<"DiamondRewardAnimationEnd", Rx::AnimationData&> animationEnd,
                              DI::Id<"DiamondRewardAnimationEndBonus", Rx::AnimationData&> animationEndBonus,
                              Velmo::ViewManager::IViewChangedStream& viewChangedStream) {
    _latestReward = User::GetCreditMovement() | Rx::Where([](const CreditMovement& movement) {
                        return (static_cast<int>(movement.reason) & RewardReasons) != 0;
                    }) |
                    Rx::Select([](const CreditMovement& movement) { return movement.amount; }) |
                    Rx::Replay(1);
    // Connected now because a reward may be credited before the view opens. Replay(1) keeps only
    // the last amount: after rewards of 20 and then 50, the next entry reads 50.
    _latestRewardConnection = _latestReward.Connect();

    // The lambdas run after Init has returned, so they capture copies of the animation data; the
    // video button is kept by pointer and must outlive the stream.
    const Rx::AnimationData entry = animation.Get();
    const Rx::AnimationData end = animationEnd.Get();
    const Rx::AnimationData endBonus = animationEndBonus.Get();
    Rx::Observable<Rx::Unit> continueClicks = Velmo::ViewManager::ClickStreamOf(continueButton.Get());
    IPostRewardVideoButton* videoButton = &rewardedButton.Get();
    Rx::Observable<int> latestReward = _latestReward.AsObservable();

    auto choice = [continueClicks, videoButton](int amount) {
        // Continuing gives false and the video button gives its own result. Take(1) accepts the
        // first answer only, so a second click cannot start another closing.
        return Rx::Merge(continueClicks | Rx::Select([](Rx::Unit) { return false; }),
                         videoButton->OnPostRewardClickAsObservable(amount)) |
               Rx::Take(1);
    };
    auto closing = [end, endBonus](bool watched) { return PlayThen(watched ? endBonus : end, Rx::unit); };

    // The amount is read once per entry, so a reward credited while the player is choosing does
    // not restart the choice. If none has been recorded yet, the sequence waits after the entry
    // animation until one arrives.
    SetObservable(
        viewChangedStream | Rx::Where([](const Velmo::ViewManager::ViewChangeData& change) {
            return change.viewIn == ViewConstants::DiamondReward;
        }) |
        Rx::Select([entry](const Velmo::ViewManager::ViewChangeData&) { return PlayThen(entry, Rx::unit); }) |
        Rx::Switch() | Rx::Select([latestReward](Rx::Unit) { return latestReward | Rx::Take(1); }) |
        Rx::Switch() | Rx::Select(choice) | Rx::Switch() | Rx::Select(closing) | Rx::Switch());
}
