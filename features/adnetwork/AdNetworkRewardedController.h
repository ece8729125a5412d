// Makes the SDK fetch a rewarded video for each fetch request of the game's.
#pragma once

#include "core/di/Interfaces.h"
#include "core/services/IAdNetworkSdk.h"
#include "core/streams/BaseController.h"
#include "features/adnetwork/AdNetworkReactive.h"
#include "game/ads/IWantToFetchRewardedStream.h"

namespace Plugins::AdNetwork::Rx::Controllers {

class AdNetworkRewardedController final : public Velmo::Common::Rx::BaseController {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<>;

    // Without a request stream bound (no rewarded video composed), only TryToFetch fetches.
    void Init(Contracts::ToImplement::IWantToFetchRewardedStream* wantToFetch,
              Velmo::Platform::IAdNetworkSdk& sdk);
    void Initialize() override;
    void TryToFetch();

private:
    Contracts::ToImplement::IWantToFetchRewardedStream* _wantToFetch = nullptr;
    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
};

}  // namespace Plugins::AdNetwork::Rx::Controllers
