/*
 * Forwards each fetch request to the SDK with no readiness check, so two requests make two
 * RewardedFetch calls. Init must run first, because TryToFetch dereferences the stored SDK pointer
 * unchecked.
 */
#include "features/adnetwork/AdNetworkRewardedController.h"

namespace Plugins::AdNetwork::Rx::Controllers {

void AdNetworkRewardedController::Init(Contracts::ToImplement::IWantToFetchRewardedStream* wantToFetch,
                                       Velmo::Platform::IAdNetworkSdk& sdk) {
    _wantToFetch = wantToFetch;
    _sdk = &sdk;
}

void AdNetworkRewardedController::Initialize() {
    if (_wantToFetch == nullptr) return;
    _disposable.Add(_wantToFetch->Subscribe(Observer<Unit>([this](Unit) { TryToFetch(); })));
}

void AdNetworkRewardedController::TryToFetch() {
    _sdk->RewardedFetch();
}

}  // namespace Plugins::AdNetwork::Rx::Controllers
