// The rewarded-video requests, one per Show, not replayed.
#pragma once

#include "core/di/Interfaces.h"
#include "core/streams/SubjectStream.h"
#include "game/ads/IRewardedWantToShowStream.h"

namespace Ads {

// One object behind two interfaces: the game requests and observes videos through
// IRewardedWantToShowStream, and the ad network's side has the same requests under
// IWantToShowRewardedStream.
class RewardedWantToShowStream final
    : public Velmo::Common::Rx::SubjectStream<Plugins::AdNetwork::Rx::RewardedAdSourceType,
                                              IRewardedWantToShowStream> {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<
        IRewardedWantToShowStream, Plugins::AdNetwork::Rx::Contracts::ToImplement::IWantToShowRewardedStream>;

    // Passes the source on as it is; a request made before a listener subscribes does not reach it
    // later.
    void Show(Plugins::AdNetwork::Rx::RewardedAdSourceType source) override { OnNext(source); }
};

}  // namespace Ads
