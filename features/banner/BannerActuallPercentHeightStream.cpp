/*
 * Maps the enabled flag to a stream of screen shares. Each flag value starts a fresh inner stream
 * and Switch drops the previous one, so the running maximum begins again from 0. With a reserved
 * share of 0.08, banners of 0.1 and 0.06 give 0.08, then 0.1, then nothing new.
 */
#include "features/banner/BannerActuallPercentHeightStream.h"

#include "core/rx/Rx.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace Rx = Velmo::Common::Rx;

void BannerActuallPercentHeightStream::Init(
    IBannerEnabledStream& bannerEnabledStream,
    Plugins::AdNetwork::Rx::Contracts::Banner::IAdNetworkBannerShownStream& adNetworkBannerShownStream,
    Velmo::Platform::IAdNetworkSdk& sdk, Rx::CompositeDisposable& disposable) {
    // Set before the stream is built, since GetSize and ReservedSize read through it.
    _sdk = &sdk;
    SetDisposable(disposable);
    auto shown = Rx::Observable<Rx::Unit>::Ref(adNetworkBannerShownStream);
    auto heights =
        bannerEnabledStream | Rx::Select([this, shown](bool enabled) {
            if (!enabled) return Rx::Return(0.0F);
            return shown | Rx::Select([this](Rx::Unit) { return GetSize(); }) |
                   Rx::StartWith(ReservedSize()) |
                   Rx::Scan(0.0F, [](float highest, float size) { return std::max(highest, size); });
        }) |
        Rx::Switch() | Rx::DistinctUntilChanged();
    SetObservable(heights);
}

float BannerActuallPercentHeightStream::GetSize() const {
    return ShareOfScreen(_sdk->BannerHeight());
}

float BannerActuallPercentHeightStream::ReservedSize() const {
    return ShareOfScreen(_sdk->BannerReservedHeight());
}

float BannerActuallPercentHeightStream::ShareOfScreen(int pixels) {
    const int screenHeight = Velmo::Engine::Screen::Height();
    // Avoids a division by zero when the screen has no height; otherwise 150 pixels of 1500 give
    // 0.1.
    if (screenHeight <= 0) return 0;
    return static_cast<float>(pixels) / static_cast<float>(screenHeight);
}
