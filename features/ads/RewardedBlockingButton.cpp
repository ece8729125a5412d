/*
 * Builds, once in Init, the click stream handed out by GetBaseObservable: each raw click starts a
 * RewardedButtonWait, and only a true result passes on as a click.
 */
#include "features/ads/RewardedBlockingButton.h"

#include "core/rx/Rx.h"
#include "features/ads/api/RewardedButtonWait.h"
#include "ui/widgets/ButtonClickStream.h"

namespace Rx = Velmo::Common::Rx;
using Plugins::AdNetwork::Rx::RewardedAdSourceType;

namespace Ads {

void RewardedBlockingButton::Init(IRewardedWantToShowStream& wantToShow, IRewardedEndedStream& ended,
                                  Velmo::ViewManager::ViewManager& viewManager) {
    _wantToShow = &wantToShow;
    _ended = &ended;
    _rewardedViewManager = &viewManager;
    const RewardedAdSourceType request{_source, false, true, 0};
    auto* show = _wantToShow;
    auto* outcomes = _ended;
    auto* manager = _rewardedViewManager;
    // Each subscription to Watch requests a video, so without Share two subscribers would ask for
    // two videos per click. Switch drops the older wait at a newer click.
    _watchedClicks =
        Velmo::ViewManager::ClickEventsOf(*this) |
        Rx::Select([=](Rx::Unit) { return RewardedButtonWait::Watch(*show, *outcomes, manager, request); }) |
        Rx::Switch() | Rx::Where([](bool watched) { return watched; }) | Rx::AsUnitObservable() | Rx::Share();
}

// A stream taken before Init stays silent, even after Init.
Rx::Observable<Rx::Unit> RewardedBlockingButton::GetBaseObservable() {
    return _watchedClicks ? _watchedClicks : Rx::Never<Rx::Unit>();
}

}  // namespace Ads
