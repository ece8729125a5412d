/*
 * Checks and registers what the controller of the rewarded view is given: a set of bindings under
 * one key for each ending, won or cancelled, then the quit button and the controller itself.
 */
#include "features/ads/api/RewardedViewInstaller.h"

#include "core/di/Container.h"
#include "engine/ui/Button.h"
#include "features/ads/RewardedViewController.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/ads/IRewardedWantToShowStream.h"
#include "game/user/IUserLoggedStream.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/viewmanager/ViewManager.h"

#include <stdexcept>
#include <string>

namespace Ads {

void RewardedViewInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    // Tested before the first binding, so a refused install adds nothing to the container. The
    // controller takes this button by reference, but the won and cancel buttons as pointers.
    if (rewardedForceQuitButton == nullptr)
        throw std::invalid_argument("RewardedViewInstaller: the rewarded view needs its quit button");
    const std::string won(RewardedWonKey);
    const std::string cancel(RewardedCancelKey);
    // Up to four bindings share this key and are told apart by type. The button and the animation
    // are optional, while the bool and the int are always bound: with neither button nor
    // animation, two bindings remain.
    if (rewardedWonButton != nullptr) container.BindInstance(*rewardedWonButton).WithId(won);
    if (rewardedWonAnimaton.HasAnimation()) container.BindInstance(rewardedWonAnimaton).WithId(won);
    container.BindInstance(bool{backOnGainRewarded}).WithId(won);
    container.BindInstance(int{viewOnGainRewarded}).WithId(won);
    if (rewardedCancelButton != nullptr) container.BindInstance(*rewardedCancelButton).WithId(cancel);
    if (rewardedCancelAnimaton.HasAnimation()) container.BindInstance(rewardedCancelAnimaton).WithId(cancel);
    container.BindInstance(bool{backOnCancelRewarded}).WithId(cancel);
    container.BindInstance(int{viewOnCancelRewarded}).WithId(cancel);
    container.BindInstance(*rewardedForceQuitButton).WithId(std::string(RewardedQuitKey));
    container.BindInterfacesAndSelfTo<RewardedViewController>().AsSingle().NonLazy();
}

}  // namespace Ads
