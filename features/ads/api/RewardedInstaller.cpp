/*
 * Registers the rewarded streams and the paying controller, each as one instance under its class
 * and interfaces, plus the view index that the controller compares view changes with.
 */
#include "features/ads/api/RewardedInstaller.h"

#include "core/di/Container.h"
#include "core/services/IAdNetworkSdk.h"
#include "features/ads/RewardedController.h"
#include "features/ads/RewardedEndedStream.h"
#include "features/ads/RewardedReadyStream.h"
#include "features/ads/RewardedShownStream.h"
#include "features/ads/RewardedWantToFetchStream.h"
#include "features/ads/RewardedWantToShowStream.h"
#include "game/user/IUserLoggedStream.h"
#include "ui/viewmanager/IViewChangedStream.h"

#include <string>

namespace Ads {

void RewardedInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    container.BindInterfacesAndSelfTo<RewardedEndedStream>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RewardedReadyStream>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RewardedShownStream>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RewardedWantToFetchStream>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RewardedWantToShowStream>().AsSingle().NonLazy();
    // The id must stay the same text as in the rewardedView parameter of RewardedController::Init.
    // The braces pass a copy, so changing the installer's member after this call does not change
    // the bound index.
    container.BindInstance(int{rewardedView}).WithId(std::string(RewardedView));
    container.BindInterfacesAndSelfTo<RewardedController>().AsSingle().NonLazy();
}

}  // namespace Ads
