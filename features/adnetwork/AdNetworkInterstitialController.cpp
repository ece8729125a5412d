/*
 * Turns each value of the game's request stream into one attempt to show an interstitial. Init
 * must run before Initialize, because the subscription and TryToShow work from the pointers it
 * stores.
 */
#include "features/adnetwork/AdNetworkInterstitialController.h"

#include "engine/log/Log.h"

namespace Plugins::AdNetwork::Rx::Controllers {

void AdNetworkInterstitialController::Init(Contracts::ToImplement::IWantToShowInterstitialStream* wantToShow,
                                           Velmo::Platform::IAdNetworkSdk& sdk,
                                           AdNetworkDebugOptions& options) {
    _wantToShow = wantToShow;
    _sdk = &sdk;
    _developmentBuild = options.developmentBuild;
}

void AdNetworkInterstitialController::Initialize() {
    if (_wantToShow == nullptr) return;
    // The callback captures this, so the subscription must not outlive the controller.
    _disposable.Add(_wantToShow->Subscribe(Observer<Unit>([this](Unit) { TryToShow(); })));
}

void AdNetworkInterstitialController::TryToShow() {
    // Logged before the readiness check, so in a development build the line appears even when
    // nothing is shown.
    if (_developmentBuild) Velmo::Engine::Log::Info("Showing INTERSTITIAL VIDEO !");
    if (_sdk->InterstitialIsReady()) _sdk->InterstitialShow();
}

}  // namespace Plugins::AdNetwork::Rx::Controllers
