/*
 * Saves a pointer to each banner stream in Init, then gives each stream its own LogEvery
 * subscription in Initialize. Init must come first, because Initialize dereferences the pointers
 * without a check.
 */
#include "features/adnetwork/BannerDebugController.h"

#include "features/adnetwork/AdNetworkDebugLog.h"

namespace Plugins::AdNetwork::Rx::Controllers::Debug {

void BannerDebugController::Init(
    Contracts::Banner::IAdNetworkBannerClickedStream& adNetworkBannerClickedStream,
    Contracts::Banner::IAdNetworkBannerErrorStream& adNetworkBannerErrorStream,
    Contracts::Banner::IAdNetworkBannerLoadedStream& adNetworkBannerLoadedStream,
    Contracts::Banner::IAdNetworkBannerShownStream& adNetworkBannerShownStream,
    Velmo::Platform::IAdNetworkSdk& sdk) {
    _clicked = &adNetworkBannerClickedStream;
    _error = &adNetworkBannerErrorStream;
    _loaded = &adNetworkBannerLoadedStream;
    _shown = &adNetworkBannerShownStream;
    _sdk = &sdk;
}

void BannerDebugController::Initialize() {
    _disposable.Add(
        LogEvery(*_clicked, "adNetworkBannerClickedStream", "AdNetwork - Banner : Clicked", *_sdk));
    // LogEvery appends the error code straight to this text, hence the separator at its end: a
    // code of "timeout" is logged and toasted as "AdNetwork - Banner : Error : timeout".
    _disposable.Add(LogEvery(*_error, "adNetworkBannerErrorStream", "AdNetwork - Banner : Error : ", *_sdk));
    _disposable.Add(LogEvery(*_loaded, "adNetworkBannerLoadedStream", "AdNetwork - Banner : Loaded", *_sdk));
    _disposable.Add(LogEvery(*_shown, "adNetworkBannerShownStream", "AdNetwork - Banner : Shown", *_sdk));
}

}  // namespace Plugins::AdNetwork::Rx::Controllers::Debug
