/*
 * Reduces four ad network streams to one availability flag, then combines it with a recurring tick
 * and the ad configuration. Init builds the whole chain and hands it to the base stream; the focus
 * helper supplies one part of the tick.
 */
#include "features/ads/RewardedReadyStream.h"

#include "core/rx/Rx.h"
#include "engine/input/ApplicationFocus.h"

#include <string>

namespace Rx = Velmo::Common::Rx;
using Velmo::Engine::ApplicationFocus;

namespace Ads {

namespace {

Rx::Observable<Rx::Unit> ReturnsToGame() {
    return Rx::Observable<Rx::Unit>::Create([](Rx::Observer<Rx::Unit> observer) {
        auto connection = ApplicationFocus::OnChanged([observer](bool focused) {
            if (focused) observer.OnNext(Rx::unit);
        });
        return Rx::Disposable::Create([connection]() mutable { connection.Disconnect(); });
    });
}

}  // namespace

void RewardedReadyStream::Init(
    Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedFetchedStream& fetched,
    Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedFetchErrorStream& fetchError,
    Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedErrorStream& error,
    Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedShownStream& shown,
    IAdParametersConfigStream& adParameters) {
    auto lost = [](auto&&) { return false; };
    // The latest event wins: a fetch sets the flag, and a show or either kind of error clears it
    // until another fetch succeeds.
    auto available =
        Rx::Merge(fetched | Rx::Select([](Rx::Unit) { return true; }), fetchError | Rx::Select(lost),
                  error | Rx::Select(lost), shown | Rx::Select(lost)) |
        Rx::StartWith(false);
    // The tick carries no data; it makes the cooldown test below run again while the flag stays
    // the same. Its starting unit lets CombineLatest emit before the first return or the first
    // minute.
    auto looks =
        Rx::Merge(ReturnsToGame(), Rx::Interval(Recheck) | Rx::AsUnitObservable()) | Rx::StartWith(Rx::unit);
    auto flag = Rx::CombineLatest(available, looks, [](bool isAvailable, Rx::Unit) { return isAvailable; });
    SetObservable(Rx::CombineLatest(flag, adParameters,
                                    [](bool isAvailable, const AdParametersConfig& config) {
                                        return isAvailable && config.rewardedConfig.IsCooldownOver();
                                    }) |
                  Rx::DistinctUntilChanged());
}

}  // namespace Ads
