// The ads composition of the game scene: starts the ad SDK (app keys, then consent, then
// interstitial caching), binds the ad network adapter, then the game's ad groups on top of it.
#pragma once

#include "core/di/IInstaller.h"
#include "features/adnetwork/api/AdNetworkDebugOptions.h"
#include "features/ads/api/RewardedViewInstaller.h"

namespace Velmo::Common {
class ApplicationConfig;
}
namespace Velmo::Platform {
class IAdNetworkSdk;
class IAnalyticsSharing;
}  // namespace Velmo::Platform

class AdsInstaller final : public Velmo::Common::DI::IInstaller {
public:
    struct Settings {
        const Velmo::Common::ApplicationConfig* _applicationConfig = nullptr;
        Velmo::Platform::IAdNetworkSdk* sdk = nullptr;
        // Told the consent too: the analytics upload carries the player's identifiers only with it.
        Velmo::Platform::IAnalyticsSharing* analyticsSharing = nullptr;
        // Binds the default banner enabled / can-be-shown streams; cleared, another module must.
        bool useDirectBannerStream = true;
        Plugins::AdNetwork::Rx::AdNetworkDebugOptions debug;
        // The index of the rewarded view in the view manager.
        int rewardedView = 0;
        // Binds the rewarded view's controller over the view's endings and quit button.
        bool useDefaultRewardedViewController = false;
        Ads::RewardedViewInstaller rewardedViewGroup;
    };

    explicit AdsInstaller(Settings settings) : _settings(settings) {}

    void InstallBindings(Velmo::Common::DI::Container& container) override;

private:
    void SetAppKeys();
    void ApplyConsent(Velmo::Common::DI::Container& container);
    void InstallBannerGroup(Velmo::Common::DI::Container& container);

    Settings _settings;
};
