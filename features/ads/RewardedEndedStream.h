// Shows each requested rewarded video if the network has one and turns the network's events into
// one outcome per request: completed wins over a hidden event that comes up to a second before
// it. A newer request abandons the wait of an older one, which then has no outcome.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SharedStream.h"
#include "game/ads/AdRewardData.h"
#include "game/ads/IAdNetworkRewardedCompletedStream.h"
#include "game/ads/IAdNetworkRewardedErrorStream.h"
#include "game/ads/IAdNetworkRewardedHiddenStream.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/ads/IWantToShowRewardedStream.h"
#include "game/config/streams/IAdParametersConfigStream.h"

#include <chrono>

namespace Velmo::Platform {
class IAdNetworkSdk;
}

namespace Ads {

class RewardedEndedStream final : public Velmo::Common::Rx::SharedStream<AdRewardData, IRewardedEndedStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IRewardedEndedStream>;

    // How long a hidden event waits for a late completed event.
    static constexpr std::chrono::seconds HiddenGrace{1};

    void Init(Plugins::AdNetwork::Rx::Contracts::ToImplement::IWantToShowRewardedStream& wantToShow,
              IAdParametersConfigStream& adParameters, Velmo::Platform::IAdNetworkSdk& sdk,
              Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedCompletedStream& completed,
              Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedErrorStream& error,
              Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedHiddenStream& hidden);

private:
    Velmo::Common::Rx::Observable<AdRewardData> Outcome(
        const Plugins::AdNetwork::Rx::RewardedAdSourceType& source, int amount);

    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
    Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedCompletedStream* _completed = nullptr;
    Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedErrorStream* _error = nullptr;
    Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedHiddenStream* _hidden = nullptr;
};

}  // namespace Ads
