// Paces the interstitials: decides at each level-flow request whether an ad is due, and gives a
// due slot to an interstitial or, every rewardedFrequency-th slot with a video ready, to a
// rewarded video that pays nothing ("InterstitialReplaced"). Its end counts as an ad seen.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "core/streams/BaseController.h"
#include "features/ads/InterstitialPacing.h"

#include <string_view>

namespace Velmo::Common::User {
class IUserProgressStream;
}

struct IAdParametersConfigStream;

namespace Ads {

class DoShowInterstitialStream;
class InterstitialWantToShowStream;
struct IInterstitialShownStream;
struct IRewardedEndedStream;
struct IRewardedReadyStream;
struct IRewardedWantToShowStream;

class InterstitialController final : public Velmo::Common::Rx::BaseController {
public:
    using Accumulation = InterstitialPacing::Accumulation;

    static constexpr std::string_view FakeInterstitial = "InterstitialReplaced";

    void Init(InterstitialWantToShowStream& wantToShow,
              Velmo::Common::User::IUserProgressStream& userProgress, IAdParametersConfigStream& adParameters,
              IInterstitialShownStream& interstitialShown, IRewardedReadyStream& rewardedReady,
              IRewardedWantToShowStream& rewardedWantToShow, IRewardedEndedStream& rewardedEnded,
              DoShowInterstitialStream& doShowInterstitial);
    void Initialize() override;

    // True for each request to be served.
    Velmo::Common::Rx::Observable<bool> CreateInterstitialDoShowStream();

    static bool IsAdShowable(const InterstitialConfig& config, int progression, float delaySinceLastAdSeen,
                             int wantToShowCount) {
        return InterstitialPacing::IsAdShowable(config, progression, delaySinceLastAdSeen, wantToShowCount);
    }

private:
    // One unit for each ad seen: an interstitial shown, or the end of a replacement video.
    Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> AdSeen();
    void Serve(bool interstitial, bool rewardedReady);

    InterstitialWantToShowStream* _wantToShow = nullptr;
    Velmo::Common::User::IUserProgressStream* _userProgress = nullptr;
    IAdParametersConfigStream* _adParameters = nullptr;
    IInterstitialShownStream* _interstitialShown = nullptr;
    IRewardedReadyStream* _rewardedReady = nullptr;
    IRewardedWantToShowStream* _rewardedWantToShow = nullptr;
    IRewardedEndedStream* _rewardedEnded = nullptr;
    DoShowInterstitialStream* _doShowInterstitial = nullptr;
};

}  // namespace Ads
