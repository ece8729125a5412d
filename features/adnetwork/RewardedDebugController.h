// Development builds: logs and toasts every rewarded event.
#pragma once

#include "core/di/Interfaces.h"
#include "core/services/IAdNetworkSdk.h"
#include "core/streams/BaseController.h"
#include "game/ads/IAdNetworkRewardedClickedStream.h"
#include "game/ads/IAdNetworkRewardedCompletedStream.h"
#include "game/ads/IAdNetworkRewardedErrorStream.h"
#include "game/ads/IAdNetworkRewardedFetchErrorStream.h"
#include "game/ads/IAdNetworkRewardedFetchedStream.h"
#include "game/ads/IAdNetworkRewardedHiddenStream.h"
#include "game/ads/IAdNetworkRewardedShownStream.h"

namespace Plugins::AdNetwork::Rx::Controllers::Debug {

// Declares a debug listener for the rewarded video life cycle, from fetch to completion or error.
// Init stores the addresses of seven event streams and the SDK, and Initialize later dereferences
// them to attach one logger to each stream. The subscriptions go to the _disposable of
// BaseController, so this class keeps no handles itself. Nothing here changes an event or feeds
// one back into the ad flow.
class RewardedDebugController final : public Velmo::Common::Rx::BaseController {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<>;

    // Must be called before Initialize. The arguments are references because none of them is
    // optional.
    void Init(Contracts::Rewarded::IAdNetworkRewardedClickedStream& adNetworkRewardedClickedStream,
              Contracts::Rewarded::IAdNetworkRewardedCompletedStream& adNetworkRewardedCompletedStream,
              Contracts::Rewarded::IAdNetworkRewardedErrorStream& adNetworkRewardedErrorStream,
              Contracts::Rewarded::IAdNetworkRewardedFetchedStream& adNetworkRewardedFetchedStream,
              Contracts::Rewarded::IAdNetworkRewardedFetchErrorStream& adNetworkRewardedFetchErrorStream,
              Contracts::Rewarded::IAdNetworkRewardedHiddenStream& adNetworkRewardedHiddenStream,
              Contracts::Rewarded::IAdNetworkRewardedShownStream& adNetworkRewardedShownStream,
              Velmo::Platform::IAdNetworkSdk& sdk);
    void Initialize() override;

private:
    // Borrowed pointers, null until Init; their targets must live at least as long as this
    // controller. A stream added here also needs a parameter in Init, an assignment there and a
    // LogEvery call in Initialize.
    Contracts::Rewarded::IAdNetworkRewardedClickedStream* _clicked = nullptr;
    Contracts::Rewarded::IAdNetworkRewardedCompletedStream* _completed = nullptr;
    Contracts::Rewarded::IAdNetworkRewardedErrorStream* _error = nullptr;
    Contracts::Rewarded::IAdNetworkRewardedFetchedStream* _fetched = nullptr;
    Contracts::Rewarded::IAdNetworkRewardedFetchErrorStream* _fetchError = nullptr;
    Contracts::Rewarded::IAdNetworkRewardedHiddenStream* _hidden = nullptr;
    Contracts::Rewarded::IAdNetworkRewardedShownStream* _shown = nullptr;
    // Passed on to every LogEvery call; this controller calls no SDK method directly.
    Velmo::Platform::IAdNetworkSdk* _sdk = nullptr;
};

}  // namespace Plugins::AdNetwork::Rx::Controllers::Debug
