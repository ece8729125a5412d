// The banner's share of the screen height: 0 while banners are disabled; otherwise, at each banner
// shown, the largest share seen since they were enabled, so the elements moved clear of it never
// come back down over a banner.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/disposables/CompositeDisposable.h"
#include "core/services/IAdNetworkSdk.h"
#include "core/streams/RepeatableStream.h"
#include "features/banner/IBannerActuallPercentHeightStream.h"
#include "features/banner/IBannerEnabledStream.h"
#include "game/ads/IAdNetworkBannerShownStream.h"

class BannerActuallPercentHeightStream final
    : public Velmo::Common::Rx::RepeatableStream<float, IBannerActuallPercentHeightStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IBannerActuallPercentHeightStream>;

    void Init(
        IBannerEnabledStream& bannerEnabledStream,
        Plugins::AdNetwork::Rx::Contracts::Banner::IAdNetworkBannerShownStream& adNetworkBannerShownStream,
        Velmo::Platform::IAdNetworkSdk& sdk, Velmo::Common::Rx::CompositeDisposable& disposable);
    float GetSize() const override;

private:
    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
};
