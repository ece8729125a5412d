/*
 * Reports interstitial events through one LogEvery subscription for each stream. Init has to run
 * first, because Initialize dereferences the saved pointers without checking them.
 */
#include "features/adnetwork/InterstitialDebugController.h"

#include "features/adnetwork/AdNetworkDebugLog.h"

namespace Plugins::AdNetwork::Rx::Controllers::Debug {

void InterstitialDebugController::Init(
    Contracts::Interstitial::IAdNetworkInterstitialCachedStream& adNetworkInterstitialCachedStream,
    Contracts::Interstitial::IAdNetworkInterstitialClickedStream& adNetworkInterstitialClickedStream,
    Contracts::Interstitial::IAdNetworkInterstitialErrorStream& adNetworkInterstitialErrorStream,
    Contracts::Interstitial::IAdNetworkInterstitialHiddenStream& adNetworkInterstitialHiddenStream,
    Contracts::Interstitial::IAdNetworkInterstitialShownStream& adNetworkInterstitialShownStream,
    Velmo::Platform::IAdNetworkSdk& sdk) {
    _cached = &adNetworkInterstitialCachedStream;
    _clicked = &adNetworkInterstitialClickedStream;
    _error = &adNetworkInterstitialErrorStream;
    _hidden = &adNetworkInterstitialHiddenStream;
    _shown = &adNetworkInterstitialShownStream;
    // LogEvery's callbacks hold the SDK by reference, so it must live as long as the subscriptions
    // do.
    _sdk = &sdk;
}

void InterstitialDebugController::Initialize() {
    // The second argument appears only in the trace, as "DEBUG :
    // adNetworkInterstitialCachedStream"; the third is the text logged and toasted.
    _disposable.Add(
        LogEvery(*_cached, "adNetworkInterstitialCachedStream", "AdNetwork - Interstitial : Cached", *_sdk));
    _disposable.Add(LogEvery(*_clicked, "adNetworkInterstitialClickedStream",
                             "AdNetwork - Interstitial : Clicked", *_sdk));
    // This stream's values are strings, so the code is added after the closing separator.
    _disposable.Add(
        LogEvery(*_error, "adNetworkInterstitialErrorStream", "AdNetwork - Interstitial : Error : ", *_sdk));
    _disposable.Add(
        LogEvery(*_hidden, "adNetworkInterstitialHiddenStream", "AdNetwork - Interstitial : Hidden", *_sdk));
    // Subscribing to shown after hidden does not swap their lines, because the focus gate releases
    // events in the order they were held.
    _disposable.Add(
        LogEvery(*_shown, "adNetworkInterstitialShownStream", "AdNetwork - Interstitial : Shown", *_sdk));
}

}  // namespace Plugins::AdNetwork::Rx::Controllers::Debug
