/*
 * Turns level-flow requests and seen ads into ad slots, then sends each slot to an interstitial or
 * a replacement video. Requests and seen ads are merged into one sequence and folded into the
 * pacing state; a request that passes is joined with the slot kind and the video readiness and
 * ends in Serve. AdSeen closes the loop, as the ads that Serve asks for come back through it to
 * restart the pacing and move the slot count.
 */
#include "features/ads/InterstitialController.h"

#include "core/rx/Rx.h"
#include "features/ads/DoShowInterstitialStream.h"
#include "features/ads/InterstitialWantToShowStream.h"
#include "game/ads/IInterstitialShownStream.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/ads/IRewardedReadyStream.h"
#include "game/ads/IRewardedWantToShowStream.h"
#include "game/config/streams/IAdParametersConfigStream.h"
#include "game/user/IUserProgressStream.h"

#include <chrono>
#include <string>
#include <tuple>

namespace Rx = Velmo::Common::Rx;
using Plugins::AdNetwork::Rx::RewardedAdSourceType;

namespace Ads {

namespace {

// Real time since start, in seconds, as the frame loop keeps it.
float Now() {
    return std::chrono::duration<float>(Rx::ResolveScheduler(nullptr).Now()).count();
}

}  // namespace

void InterstitialController::Init(
    InterstitialWantToShowStream& wantToShow, Velmo::Common::User::IUserProgressStream& userProgress,
    IAdParametersConfigStream& adParameters, IInterstitialShownStream& interstitialShown,
    IRewardedReadyStream& rewardedReady, IRewardedWantToShowStream& rewardedWantToShow,
    IRewardedEndedStream& rewardedEnded, DoShowInterstitialStream& doShowInterstitial) {
    _wantToShow = &wantToShow;
    _userProgress = &userProgress;
    _adParameters = &adParameters;
    _interstitialShown = &interstitialShown;
    _rewardedReady = &rewardedReady;
    _rewardedWantToShow = &rewardedWantToShow;
    _rewardedEnded = &rewardedEnded;
    _doShowInterstitial = &doShowInterstitial;
}

Rx::Observable<Rx::Unit> InterstitialController::AdSeen() {
    // Only the source name is checked on the rewarded side, so a replacement video counts whatever
    // its outcome, also when it failed or was closed early. Regular videos do not touch the
    // pacing.
    return Rx::Merge(Rx::Observable<Rx::Unit>::Ref(*_interstitialShown),
                     *_rewardedEnded | Rx::Where([](const AdRewardData& outcome) {
                         return outcome.source.source == FakeInterstitial;
                     }) | Rx::AsUnitObservable());
}

Rx::Observable<bool> InterstitialController::CreateInterstitialDoShowStream() {
    // The clock starts when this method is called, not at 0: created at 5 s with a cap of 30 s,
    // the time limit is first met at 35 s.
    const Accumulation start{Now(), 0, false};
    // From here on the bool means "an ad was seen": false is a request, true a seen ad. One merged
    // sequence lets a single Scan own the state.
    return Rx::Merge(*_wantToShow | Rx::Select([](Rx::Unit) { return false; }),
                     AdSeen() | Rx::Select([](Rx::Unit) { return true; })) |
           Rx::WithLatestFrom(*_adParameters,
                              [](bool adSeen, const AdParametersConfig& config) {
                                  return std::make_tuple(adSeen, config.interstitialConfig);
                              }) |
           Rx::WithLatestFrom(*_userProgress,
                              [](const std::tuple<bool, InterstitialConfig>& input, int progression) {
                                  return std::tuple_cat(input, std::make_tuple(progression));
                              }) |
           Rx::Scan(start,
                    [](const Accumulation& state, const std::tuple<bool, InterstitialConfig, int>& input) {
                        const auto& [adSeen, config, progression] = input;
                        // The time is read while the event is folded in, so the delay is measured
                        // at the request itself.
                        return InterstitialPacing::Fold(state, adSeen, config, progression, Now());
                    }) |
           Rx::Where([](const Accumulation& state) { return state.DoShow; }) |
           Rx::Select([](const Accumulation&) { return true; });
}

void InterstitialController::Initialize() {
    // StartWith gives CombineLatest a count before any ad is seen; without it the first slot of a
    // run would have no kind to read.
    auto adsSeen = AdSeen() | Rx::Scan(0, [](int count, Rx::Unit) { return count + 1; }) | Rx::StartWith(0);
    auto interstitialSlot =
        Rx::CombineLatest(adsSeen, *_adParameters, [](int count, const AdParametersConfig& config) {
            return InterstitialPacing::IsInterstitialSlot(count, config.interstitialConfig.rewardedFrequency);
        });
    // The bool from the pacing stream is always true and is dropped; it only marks the moment.
    // Kind and readiness are sampled then, so later changes to them open no slot.
    auto slots = CreateInterstitialDoShowStream() |
                 Rx::WithLatestFrom(interstitialSlot, [](bool, bool interstitial) { return interstitial; }) |
                 Rx::WithLatestFrom(*_rewardedReady, [](bool interstitial, bool ready) {
                     return std::make_tuple(interstitial, ready);
                 });
    _disposable.Add(slots.Subscribe(
        [this](const std::tuple<bool, bool>& slot) { Serve(std::get<0>(slot), std::get<1>(slot)); }));
}

void InterstitialController::Serve(bool interstitial, bool rewardedReady) {
    // A replacement turn without a ready video falls back to an interstitial, so the slot is not
    // lost.
    if (interstitial || !rewardedReady) {
        _doShowInterstitial->OnNext(Rx::unit);
        return;
    }
    // The source name lets AdSeen recognise the end of this video, and the amount of 0 stays below
    // what RewardedController pays out.
    _rewardedWantToShow->Show(RewardedAdSourceType{std::string(FakeInterstitial), false, true, 0});
}

}  // namespace Ads
