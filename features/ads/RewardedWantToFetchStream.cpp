/*
 * Merges pushed units, finished videos and failures into one stream of fetch requests, each source
 * with its own delay.
 */
#include "features/ads/RewardedWantToFetchStream.h"

#include "core/rx/Rx.h"

#include <string>

namespace Rx = Velmo::Common::Rx;

namespace Ads {

void RewardedWantToFetchStream::Init(
    IRewardedEndedStream& ended,
    Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedFetchErrorStream& fetchError,
    Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedErrorStream& error) {
    auto toUnit = Rx::AsUnitObservable();
    // An outcome flagged isError makes no request through its own branch; the error stream has a
    // separate one with the longer wait.
    SetObservable(Rx::Merge(_pushed.AsObservable(),
                            ended | Rx::Where([](const AdRewardData& outcome) { return !outcome.isError; }) |
                                toUnit | Rx::Delay(AfterOutcome),
                            fetchError | toUnit | Rx::Delay(AfterFailure),
                            error | toUnit | Rx::Delay(AfterFailure)) |
                  Rx::StartWith(Rx::unit));
}

}  // namespace Ads
