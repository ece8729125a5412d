/*
 * Turns clicks into video requests and hands back their results, leaving the input block and the
 * wait to RewardedButtonWait.
 */
#include "features/ads/api/RewardedButton.h"

#include "core/rx/Rx.h"
#include "features/ads/api/RewardedButtonWait.h"
#include "ui/widgets/ButtonClickStream.h"

namespace Rx = Velmo::Common::Rx;
using Plugins::AdNetwork::Rx::RewardedAdSourceType;

namespace Ads {

void RewardedButton::Init(IRewardedWantToShowStream& wantToShow, IRewardedEndedStream& ended,
                          Velmo::ViewManager::ViewManager& viewManager) {
    _wantToShow = &wantToShow;
    _ended = &ended;
    _viewManager = &viewManager;
}

Rx::Observable<bool> RewardedButton::OnPostRewardClickAsObservable(int amount) {
    // Tested when the stream is asked for, so one taken before Init stays silent for good. The
    // view manager is not tested, because Watch accepts null for it.
    if (_wantToShow == nullptr || _ended == nullptr) return Rx::Never<bool>();
    auto* wantToShow = _wantToShow;
    auto* ended = _ended;
    auto* viewManager = _viewManager;
    const RewardedAdSourceType request{_source, false, true, amount};
    // Nothing is shared here: each subscriber runs its own wait, so two subscribers make two
    // requests per click.
    return Velmo::ViewManager::ClickEventsOf(*this) | Rx::Select([=](Rx::Unit) {
               return RewardedButtonWait::Watch(*wantToShow, *ended, viewManager, request);
           }) |
           Rx::Switch();
}

// Emits when the outcome arrives, not at the press.
Rx::Observable<Rx::Unit> RewardedButton::OnClickAsObservable() {
    return OnPostRewardClickAsObservable(0) | Rx::AsUnitObservable();
}

}  // namespace Ads
