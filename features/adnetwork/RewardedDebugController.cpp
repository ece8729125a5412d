/*
 * Subscribes a logger to each of the seven rewarded event streams of the ad network. Init only
 * stores addresses; Initialize then makes one LogEvery subscription per stream and hands the
 * result to _disposable, so the handles are gathered in one place. The same SDK object is passed
 * to all seven calls.
 */
#include "features/adnetwork/RewardedDebugController.h"

#include "features/adnetwork/AdNetworkDebugLog.h"

namespace Plugins::AdNetwork::Rx::Controllers::Debug {

// Makes no subscription yet, so no event is logged between Init and Initialize. The addresses are
// kept without ownership, so the streams and the SDK must outlive this controller.
void RewardedDebugController::Init(
    Contracts::Rewarded::IAdNetworkRewardedClickedStream& adNetworkRewardedClickedStream,
    Contracts::Rewarded::IAdNetworkRewardedCompletedStream& adNetworkRewardedCompletedStream,
    Contracts::Rewarded::IAdNetworkRewardedErrorStream& adNetworkRewardedErrorStream,
    Contracts::Rewarded::IAdNetworkRewardedFetchedStream& adNetworkRewardedFetchedStream,
    Contracts::Rewarded::IAdNetworkRewardedFetchErrorStream& adNetworkRewardedFetchErrorStream,
    Contracts::Rewarded::IAdNetworkRewardedHiddenStream& adNetworkRewardedHiddenStream,
    Contracts::Rewarded::IAdNetworkRewardedShownStream& adNetworkRewardedShownStream,
    Velmo::Platform::IAdNetworkSdk& sdk) {
    _clicked = &adNetworkRewardedClickedStream;
    _completed = &adNetworkRewardedCompletedStream;
    _error = &adNetworkRewardedErrorStream;
    _fetched = &adNetworkRewardedFetchedStream;
    _fetchError = &adNetworkRewardedFetchErrorStream;
    _hidden = &adNetworkRewardedHiddenStream;
    _shown = &adNetworkRewardedShownStream;
    _sdk = &sdk;
}

// Init must have run: all eight pointers are dereferenced here with no null check. A second call
// would add seven more subscriptions beside the first ones.
void RewardedDebugController::Initialize() {
    _disposable.Add(
        LogEvery(*_clicked, "adNetworkRewardedClickedStream", "AdNetwork - Rewarded : Clicked", *_sdk));
    _disposable.Add(
        LogEvery(*_completed, "adNetworkRewardedCompletedStream", "AdNetwork - Rewarded : Completed", *_sdk));
    _disposable.Add(
        LogEvery(*_error, "adNetworkRewardedErrorStream", "AdNetwork - Rewarded : Error : ", *_sdk));
    _disposable.Add(
        LogEvery(*_fetched, "adNetworkRewardedFetchedStream", "AdNetwork - Rewarded : Fetched", *_sdk));
    // Fetch errors have their own stream and label, so a log line tells "FetchError" from the
    // plain "Error" above.
    _disposable.Add(LogEvery(*_fetchError, "adNetworkRewardedFetchErrorStream",
                             "AdNetwork - Rewarded : FetchError : ", *_sdk));
    _disposable.Add(
        LogEvery(*_hidden, "adNetworkRewardedHiddenStream", "AdNetwork - Rewarded : Hidden", *_sdk));
    _disposable.Add(LogEvery(*_shown, "adNetworkRewardedShownStream", "AdNetwork - Rewarded : Shown", *_sdk));
}

}  // namespace Plugins::AdNetwork::Rx::Controllers::Debug
