/*
 * Runs each rewarded request from amount to show call to a single outcome. A request waits for the
 * ad parameters, gets its amount from them, and Outcome then races the completed, error and hidden
 * events of the network. The order inside Outcome matters: it listens first and shows second.
 */
#include "features/ads/RewardedEndedStream.h"

#include "core/rx/Rx.h"
#include "core/services/IAdNetworkSdk.h"

#include <string>

namespace Rx = Velmo::Common::Rx;
using Plugins::AdNetwork::Rx::RewardedAdSourceType;

namespace Ads {

namespace {

int AmountOf(const RewardedAdSourceType& source, const AdParametersConfig& config) {
    // An override counts even when it is 0, so a request can be worth nothing whatever the
    // configured bonus is.
    return source.shouldOverrideAmount ? source.overrideAmount : config.rewardedConfig.bonus;
}

}  // namespace

void RewardedEndedStream::Init(
    Plugins::AdNetwork::Rx::Contracts::ToImplement::IWantToShowRewardedStream& wantToShow,
    IAdParametersConfigStream& adParameters, Velmo::Platform::IAdNetworkSdk& sdk,
    Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedCompletedStream& completed,
    Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedErrorStream& error,
    Plugins::AdNetwork::Rx::Contracts::Rewarded::IAdNetworkRewardedHiddenStream& hidden) {
    _sdk = &sdk;
    _completed = &completed;
    _error = &error;
    _hidden = &hidden;
    // Each request is shown once, with the configuration of its time (waiting for the first one):
    // a configuration that arrives later does not show the latest request again.
    auto configured = Rx::Observable<AdParametersConfig>::Ref(adParameters) | Rx::Take(1);
    // The inner Switch flattens the wait for the configuration, the outer one drops the older
    // request when a new one comes. The lambdas capture this, so the object must outlive its
    // subscriptions.
    SetObservable(wantToShow | Rx::Select([this, configured](const RewardedAdSourceType& source) {
                      return configured | Rx::Select([this, source](const AdParametersConfig& config) {
                                 return Outcome(source, AmountOf(source, config));
                             }) |
                             Rx::Switch();
                  }) |
                  Rx::Switch());
}

Rx::Observable<AdRewardData> RewardedEndedStream::Outcome(const RewardedAdSourceType& source, int amount) {
    // Readiness is read once, when the configuration is there. Without a video no show call is
    // made, and the outcome comes on the next frame instead of inside the request call.
    if (!_sdk->RewardedIsReady())
        return Rx::NextFrame() |
               Rx::Select([source](Rx::Unit) { return AdRewardData::NotAvailable(source); });
    auto watched = *_completed |
                   Rx::Select([source, amount](Rx::Unit) { return AdRewardData::Watched(source, amount); });
    auto failed = *_error | Rx::Select([source](const std::string&) { return AdRewardData::Failed(source); });
    // The delay decides the race: hidden at 10.0 s and completed at 10.4 s gives Watched at 10.4
    // s; with no completed event, ClosedEarly follows at 11.0 s.
    auto closed = *_hidden | Rx::Delay(HiddenGrace) |
                  Rx::Select([source](Rx::Unit) { return AdRewardData::ClosedEarly(source); });
    // Take(1) keeps it to one outcome, so the delayed hidden event cannot add a second one after
    // Watched or Failed.
    auto first = Rx::Merge(watched, failed, closed) | Rx::Take(1);
    auto* sdk = _sdk;
    // Listening before the show call, so that no event of this video can come before the wait.
    return Rx::Observable<AdRewardData>::Create([first, sdk](Rx::Observer<AdRewardData> observer) {
        auto subscription = first.Subscribe(observer);
        // Runs on each subscription, not when Outcome is called, so subscribing twice to the same
        // result would ask for two shows.
        sdk->RewardedShow();
        return subscription;
    });
}

}  // namespace Ads
