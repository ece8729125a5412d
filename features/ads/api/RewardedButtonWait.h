// What the rewarded buttons do on a click: block input on every view, ask for a video for their
// source and wait for the first outcome of a request that is not the rewarded view's own; then
// give input back and tell whether the video was watched to the end. Input comes back too when
// the wait is abandoned (a newer click, the button gone).
#pragma once

#include "core/rx/observable/Observable.h"
#include "game/ads/RewardedAdSourceType.h"

namespace Velmo::ViewManager {
class ViewManager;
}

namespace Ads {

struct IRewardedEndedStream;
struct IRewardedWantToShowStream;

struct RewardedButtonWait {
    static Velmo::Common::Rx::Observable<bool> Watch(IRewardedWantToShowStream& wantToShow,
                                                     IRewardedEndedStream& ended,
                                                     Velmo::ViewManager::ViewManager* viewManager,
                                                     Plugins::AdNetwork::Rx::RewardedAdSourceType source);
};

}  // namespace Ads
