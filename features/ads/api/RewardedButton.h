// A button that shows a rewarded video for its source at each click and reports whether it was
// watched to the end; input on every view is blocked while the video is awaited. It is the
// credits-reward view's offer to pay the reward once more.
#pragma once

#include "core/rx/Unit.h"
#include "core/rx/observable/Observable.h"
#include "engine/ui/Button.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/ads/IRewardedWantToShowStream.h"
#include "game/flow/IPostRewardVideoButton.h"
#include "ui/viewmanager/ViewManager.h"

#include <string>

namespace Ads {

class RewardedButton : public Velmo::Engine::Button, public IPostRewardVideoButton {
public:
    explicit RewardedButton(std::string source = {}) : _source(std::move(source)) {}

    void Init(IRewardedWantToShowStream& wantToShow, IRewardedEndedStream& ended,
              Velmo::ViewManager::ViewManager& viewManager);

    // At each click, a video paying `amount` (0: nothing); true when it was watched to the end.
    // A newer click replaces the wait of an older one.
    Velmo::Common::Rx::Observable<bool> OnPostRewardClickAsObservable(int amount) override;
    // A click whose video pays nothing, whatever its outcome.
    Velmo::Common::Rx::Observable<Velmo::Common::Rx::Unit> OnClickAsObservable();

private:
    std::string _source;
    IRewardedWantToShowStream* _wantToShow = nullptr;
    IRewardedEndedStream* _ended = nullptr;
    Velmo::ViewManager::ViewManager* _viewManager = nullptr;
};

}  // namespace Ads
