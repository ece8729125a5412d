// Keeps a rewarded video loaded: a fetch at start, one second after each outcome that was not an
// error, three seconds after each failed fetch or failed video (so a failing fetch is retried as
// long as it fails), and one for each unit pushed in.
#pragma once

#include "core/di/Interfaces.h"
#include "core/rx/Unit.h"
#include "core/rx/observable/IObserver.h"
#include "core/rx/subjects/Subject.h"
#include "core/streams/SharedStream.h"
#include "game/ads/IAdNetworkRewardedErrorStream.h"
#include "game/ads/IAdNetworkRewardedFetchErrorStream.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/ads/IWantToFetchRewardedStream.h"

#include <chrono>

namespace Ads {

class RewardedWantToFetchStream final
    : public Velmo::Common::Rx::SharedStream<
          Velmo::Common::Rx::Unit,
          Plugins::AdNetwork::Rx::Contracts::ToImplement::IWantToFetchRewardedStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<
        Plugins::AdNetwork::Rx::Contracts::ToImplement::IWantToFetchRewardedStream>;

    static constexpr std::chrono::seconds AfterOutcome{1};
    static constexpr std::chrono::seconds AfterFailure{3};

    void Init(IRewardedEndedStream& ended,
              Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedFetchErrorStream& fetchError,
              Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedErrorStream& error);

    void OnNext(Velmo::Common::Rx::Unit) { _pushed.OnNext(Velmo::Common::Rx::unit); }

private:
    Velmo::Common::Rx::Subject<Velmo::Common::Rx::Unit> _pushed;
};

}  // namespace Ads
