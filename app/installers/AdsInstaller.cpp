#include "app/installers/AdsInstaller.h"

#include "core/config/ApplicationConfig.h"
#include "core/di/Container.h"
#include "core/services/IAdNetworkSdk.h"
#include "core/services/IAnalyticsSharing.h"
#include "core/storage/PlayerPrefsStream.h"
#include "features/adnetwork/api/AdNetworkRxInstaller.h"
#include "features/ads/api/InterstitialInstaller.h"
#include "features/ads/api/RewardedInstaller.h"
#include "features/banner/api/BannerInstaller.h"
#include "features/startup/api/GDPR.h"
#include "features/startup/api/GDPRToggleController.h"

using Velmo::Common::GDPR;
using Velmo::Platform::IAdConsent;
using Velmo::Platform::IAdNetworkSdk;

void AdsInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    container.Bind<IAdNetworkSdk, IAdConsent>().FromInstance(*_settings.sdk);
    SetAppKeys();
    ApplyConsent(container);
    _settings.sdk->InterstitialInit();
    container.Install<Plugins::AdNetwork::Rx::Installers::AdNetworkRxInstaller>(_settings.debug);

    // The game's ad groups, in this order: the interstitial group; the rewarded group with the
    // rewarded view index and RewardedController; the banner group; and, when the default rewarded
    // view controller is used, its group. One call per group.
    container.Install<Ads::InterstitialInstaller>();
    container.Install<Ads::RewardedInstaller>(_settings.rewardedView);
    InstallBannerGroup(container);
    if (_settings.useDefaultRewardedViewController)
        container.Install<Ads::RewardedViewInstaller>(_settings.rewardedViewGroup);
}

void AdsInstaller::SetAppKeys() {
    _settings.sdk->SetAndroidAppKey(_settings._applicationConfig->adNetworkAndroidAppKey.Reveal());
    _settings.sdk->SetIosAppKey(_settings._applicationConfig->adNetworkIosAppKey.Reveal());
}

// Forced consent is not the player's to change: no switch then.
void AdsInstaller::ApplyConsent(Velmo::Common::DI::Container& container) {
    auto* sharing = _settings.analyticsSharing;
    if (_settings._applicationConfig->forceSetAccepted) {
        _settings.sdk->SetConsent(true);
        if (sharing != nullptr) sharing->ShareIdentity(true);
        return;
    }
    const auto& store = Velmo::Common::PlayerPrefsStream::GetInstance().Store();
    GDPR::SetState(store, *_settings.sdk);
    // Never answered is no consent.
    if (sharing != nullptr) sharing->ShareIdentity(GDPR::WasAccepted(store));
    container.BindInterfacesAndSelfTo<Velmo::Common::GDPRToggleController>().AsSingle().NonLazy();
}

void AdsInstaller::InstallBannerGroup(Velmo::Common::DI::Container& container) {
    container.Install<BannerInstaller>(_settings.useDirectBannerStream);
}
