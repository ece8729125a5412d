/*
 * Registers the interstitial streams and their controller, each as a single instance under its own
 * class and its interfaces. They are wired together through those interfaces: the seen counter,
 * for example, takes its input as IInterstitialShownStream, which the shown stream bound here
 * implements.
 */
#include "features/ads/api/InterstitialInstaller.h"

#include "core/di/Container.h"
#include "features/ads/DoShowInterstitialStream.h"
#include "features/ads/InterstitialController.h"
#include "features/ads/InterstitialEndedStream.h"
#include "features/ads/InterstitialSeenCounter.h"
#include "features/ads/InterstitialShownStream.h"
#include "features/ads/InterstitialWantToShowStream.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/ads/IRewardedReadyStream.h"
#include "game/ads/IRewardedWantToShowStream.h"
#include "game/config/streams/IAdParametersConfigStream.h"
#include "game/user/IUserProgressStream.h"

namespace Ads {

void InterstitialInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    container.BindInterfacesAndSelfTo<DoShowInterstitialStream>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<InterstitialEndedStream>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<InterstitialShownStream>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<InterstitialSeenCounter>().AsSingle().NonLazy();
    // It has to be one shared instance: Show() pushes into this object's own subject, so a request
    // made on another instance would not reach its subscribers.
    container.BindInterfacesAndSelfTo<InterstitialWantToShowStream>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<InterstitialController>().AsSingle().NonLazy();
}

}  // namespace Ads
