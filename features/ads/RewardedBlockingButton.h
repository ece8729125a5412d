// A press-animated button whose click counts only after a rewarded video of its source (paying
// nothing) was watched to the end; a video closed early, failed or missing swallows the click.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/ads/IRewardedWantToShowStream.h"
#include "ui/viewmanager/AnimationPreClickButton.h"
#include "ui/viewmanager/ViewManager.h"

#include <string>

namespace Ads {

class RewardedBlockingButton : public Velmo::ViewManager::AnimationPreClickButton {
public:
    RewardedBlockingButton(std::string source, Settings settings)
        : AnimationPreClickButton(std::move(settings)), _source(std::move(source)) {}

    void Init(IRewardedWantToShowStream& wantToShow, IRewardedEndedStream& ended,
              Velmo::ViewManager::ViewManager& viewManager);

protected:
    Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> GetBaseObservable() override;

private:
    std::string _source;
    IRewardedWantToShowStream* _wantToShow = nullptr;
    IRewardedEndedStream* _ended = nullptr;
    Velmo::ViewManager::ViewManager* _rewardedViewManager = nullptr;
    Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> _watchedClicks;
};

}  // namespace Ads
