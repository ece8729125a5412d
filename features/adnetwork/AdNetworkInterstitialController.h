// Shows an interstitial for each request of the game's (already paced), if the SDK has one ready;
// otherwise the request is dropped without a trace.
#pragma once

#include "core/di/Interfaces.h"
#include "core/services/IAdNetworkSdk.h"
#include "core/streams/BaseController.h"
#include "features/adnetwork/AdNetworkReactive.h"
#include "features/adnetwork/api/AdNetworkDebugOptions.h"
#include "game/ads/IWantToShowInterstitialStream.h"

namespace Plugins::AdNetwork::Rx::Controllers {

class AdNetworkInterstitialController final : public Velmo::Common::Rx::BaseController {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<>;

    // Without a request stream bound (no interstitial pacing composed), nothing asks for one.
    void Init(Contracts::ToImplement::IWantToShowInterstitialStream* wantToShow,
              Velmo::Platform::IAdNetworkSdk& sdk, AdNetworkDebugOptions& options);
    void Initialize() override;
    void TryToShow();

private:
    Contracts::ToImplement::IWantToShowInterstitialStream* _wantToShow = nullptr;
    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
    bool _developmentBuild = false;
};

}  // namespace Plugins::AdNetwork::Rx::Controllers
