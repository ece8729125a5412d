// The banner's share of the screen height: 0 while banners are disabled; otherwise the room the
// network reserves for its banner at once, then, at each banner shown, the largest share seen
// since they were enabled. The elements moved clear of it are in place before a banner comes, so
// what the player is about to tap does not jump when it does, and never come back down over one.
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
    float ReservedSize() const;
    static float ShareOfScreen(int pixels);

    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
};
