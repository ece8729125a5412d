// Keeps the banner on screen: hidden at start, loaded while banners are enabled and shown on the
// first load once it may be shown; hidden on an error and loaded again 10 seconds later.
#pragma once

#include "core/di/Interfaces.h"
#include "core/services/IAdNetworkSdk.h"
#include "core/streams/BaseController.h"
#include "features/banner/IBannerCanBeShownStream.h"
#include "features/banner/IBannerEnabledStream.h"
#include "game/ads/IAdNetworkBannerErrorStream.h"
#include "game/ads/IAdNetworkBannerLoadedStream.h"

#include <chrono>

class BannerController final : public Velmo::Common::Rx::BaseController {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<>;
    static constexpr std::chrono::seconds ReloadDelay{10};

    void Init(
        IBannerEnabledStream& bannerEnabledStream, IBannerCanBeShownStream& bannerCanBeShownStream,
        Plugins::AdNetwork::Rx::Contracts::Banner::IAdNetworkBannerLoadedStream& adNetworkBannerLoadedStream,
        Plugins::AdNetwork::Rx::Contracts::Banner::IAdNetworkBannerErrorStream& adNetworkBannerErrorStream,
        Velmo::Platform::IAdNetworkSdk& sdk);
    void Initialize() override;

private:
    void Load();
    void SetVisible(bool visible);

    IBannerEnabledStream* _enabled = nullptr;
    IBannerCanBeShownStream* _canBeShown = nullptr;
    Plugins::AdNetwork::Rx::Contracts::Banner::IAdNetworkBannerLoadedStream* _loaded = nullptr;
    Plugins::AdNetwork::Rx::Contracts::Banner::IAdNetworkBannerErrorStream* _error = nullptr;
    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
};
