/*
 * Registers the adapter's parts with the container. The event streams are bound lazily under their
 * contracts, so game code depends on the interfaces and not on these classes. The controllers are
 * bound eagerly, also under their own types, because they act on requests instead of being asked
 * for. The debug controllers come last, behind the development build check.
 */
#include "features/adnetwork/api/AdNetworkRxInstaller.h"

#include "core/di/Container.h"
#include "features/adnetwork/AdNetworkBannerClickedStream.h"
#include "features/adnetwork/AdNetworkBannerErrorStream.h"
#include "features/adnetwork/AdNetworkBannerLoadedStream.h"
#include "features/adnetwork/AdNetworkBannerShownStream.h"
#include "features/adnetwork/AdNetworkInterstitialCachedStream.h"
#include "features/adnetwork/AdNetworkInterstitialClickedStream.h"
#include "features/adnetwork/AdNetworkInterstitialController.h"
#include "features/adnetwork/AdNetworkInterstitialErrorStream.h"
#include "features/adnetwork/AdNetworkInterstitialHiddenStream.h"
#include "features/adnetwork/AdNetworkInterstitialShownStream.h"
#include "features/adnetwork/AdNetworkRewardedClickedStream.h"
#include "features/adnetwork/AdNetworkRewardedCompletedStream.h"
#include "features/adnetwork/AdNetworkRewardedController.h"
#include "features/adnetwork/AdNetworkRewardedErrorStream.h"
#include "features/adnetwork/AdNetworkRewardedFetchErrorStream.h"
#include "features/adnetwork/AdNetworkRewardedFetchedStream.h"
#include "features/adnetwork/AdNetworkRewardedHiddenStream.h"
#include "features/adnetwork/AdNetworkRewardedShownStream.h"
#include "features/adnetwork/BannerDebugController.h"
#include "features/adnetwork/InterstitialDebugController.h"
#include "features/adnetwork/RewardedDebugController.h"

namespace Plugins::AdNetwork::Rx::Installers {

using namespace Streams::Banner;
using namespace Streams::Interstitial;
using namespace Streams::Rewarded;
using namespace Controllers;
using namespace Controllers::Debug;

void AdNetworkRxInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    // The rewarded streams with simulation keys and the interstitial controller take these options
    // in Init, so they have to be bound for those parts to be built.
    container.BindInstance(_options);

    // A single instance means that all consumers of a contract share one stream object, though
    // each subscription still adds its own SDK handler.
    container.BindInterfacesTo<AdNetworkBannerClickedStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkBannerErrorStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkBannerLoadedStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkBannerShownStream>().AsSingle().Lazy();

    container.BindInterfacesTo<AdNetworkInterstitialCachedStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkInterstitialClickedStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkInterstitialErrorStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkInterstitialHiddenStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkInterstitialShownStream>().AsSingle().Lazy();

    // Its own Interfaces list is empty, so the binding to its own type is what lets other code get
    // it and call TryToShow directly.
    container.BindInterfacesAndSelfTo<AdNetworkInterstitialController>().AsSingle().NonLazy();

    container.BindInterfacesTo<AdNetworkRewardedClickedStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkRewardedCompletedStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkRewardedErrorStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkRewardedFetchErrorStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkRewardedFetchedStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkRewardedHiddenStream>().AsSingle().Lazy();
    container.BindInterfacesTo<AdNetworkRewardedShownStream>().AsSingle().Lazy();

    // As with the interstitial controller, the self binding gives access to a direct call, here
    // TryToFetch, which works even when no request stream is bound.
    container.BindInterfacesAndSelfTo<AdNetworkRewardedController>().AsSingle().NonLazy();

    // Bindings needed in release builds must stay above this return; everything below it exists in
    // development builds only.
    if (!_options.developmentBuild) return;
    container.BindInterfacesAndSelfTo<BannerDebugController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<InterstitialDebugController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RewardedDebugController>().AsSingle().NonLazy();
}

}  // namespace Plugins::AdNetwork::Rx::Installers
