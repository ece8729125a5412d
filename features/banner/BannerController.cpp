/*
 * Drives the ad SDK from two flows. Errors hide the banner and schedule another load, while the
 * enabled state, the permission to show and the load signal combine into one visibility value that
 * SetVisible applies. Disabling switches away from the inner stream, so later loads no longer
 * count.
 */
#include "features/banner/BannerController.h"

#include "core/rx/Rx.h"

#include <string>

namespace Rx = Velmo::Common::Rx;

using Velmo::Platform::BannerPosition;
using Velmo::Platform::BannerSize;

void BannerController::Init(
    IBannerEnabledStream& bannerEnabledStream, IBannerCanBeShownStream& bannerCanBeShownStream,
    Plugins::AdNetwork::Rx::Contracts::Banner::IAdNetworkBannerLoadedStream& adNetworkBannerLoadedStream,
    Plugins::AdNetwork::Rx::Contracts::Banner::IAdNetworkBannerErrorStream& adNetworkBannerErrorStream,
    Velmo::Platform::IAdNetworkSdk& sdk) {
    _enabled = &bannerEnabledStream;
    _canBeShown = &bannerCanBeShownStream;
    _loaded = &adNetworkBannerLoadedStream;
    _error = &adNetworkBannerErrorStream;
    _sdk = &sdk;
}

void BannerController::Initialize() {
    auto errors = Rx::Observable<std::string>::Ref(*_error);
    _disposable.Add(errors.Subscribe([this](const std::string&) { _sdk->BannerHide(); }));
    // Each error starts its own timer, so errors at 0 and 3 seconds lead to loads at 10 and 13
    // seconds.
    _disposable.Add((errors | Rx::SelectMany([](const std::string&) {
                         return Rx::Timer(ReloadDelay);
                     })).Subscribe([this](std::int64_t) { Load(); }));

    auto canBeShown = Rx::Observable<bool>::Ref(*_canBeShown);
    auto loaded = Rx::Observable<Rx::Unit>::Ref(*_loaded);
    auto visible = *_enabled | Rx::Select([this, canBeShown, loaded](bool enabled) {
        if (!enabled) return Rx::Return(false);
        // Defer ties the load request to the subscription, so each enabling asks for a banner
        // again. CombineLatest then stays silent until both a permission and a load have arrived.
        return Rx::Defer([this, canBeShown, loaded] {
            Load();
            return Rx::CombineLatest(canBeShown, loaded, [](bool can, Rx::Unit) { return can; });
        });
    }) | Rx::Switch();
    // The leading false hides the banner before the enabled stream is even subscribed to; if that
    // stream then starts with false, the repeat is dropped. SDK calls made from here run on the
    // main thread.
    _disposable.Add(
        (Rx::Concat(Rx::Return(false), visible) | Rx::DistinctUntilChanged() | Rx::ObserveOnMainThread())
            .Subscribe([this](bool shown) { SetVisible(shown); }));
}

void BannerController::Load() {
    _sdk->BannerLoad(BannerSize::Automatic, BannerPosition::Bottom);
}

void BannerController::SetVisible(bool visible) {
    if (visible)
        _sdk->BannerShow(BannerSize::Automatic, BannerPosition::Bottom);
    else
        _sdk->BannerHide();
}
