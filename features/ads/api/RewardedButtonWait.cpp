/*
 * Wraps one video request in a cold observable: nothing happens until a subscription, which blocks
 * input, listens for the outcome and then sends the request. Outcome and disposal both give input
 * back through the same unblock step.
 */
#include "features/ads/api/RewardedButtonWait.h"

#include "core/rx/Rx.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/ads/IRewardedWantToShowStream.h"
#include "ui/viewmanager/ViewManager.h"

#include <memory>
#include <utility>

namespace Rx = Velmo::Common::Rx;
using Plugins::AdNetwork::Rx::RewardedAdSourceType;

namespace Ads {

Rx::Observable<bool> RewardedButtonWait::Watch(IRewardedWantToShowStream& wantToShow,
                                               IRewardedEndedStream& ended,
                                               Velmo::ViewManager::ViewManager* viewManager,
                                               RewardedAdSourceType source) {
    auto* show = &wantToShow;
    auto outcome =
        ended | Rx::Where([](const AdRewardData& data) { return !data.source.simpleFlow; }) | Rx::Take(1);
    return Rx::Observable<bool>::Create([show, outcome, viewManager, source](Rx::Observer<bool> observer) {
        if (viewManager != nullptr) viewManager->SetRaycastEnabled(false);
        // One flag per subscription. Unblock can run twice, at the outcome and again at disposal;
        // the exchange lets only the first call act, so a late disposal can't re-enable input that
        // something else has blocked since.
        auto blocked = std::make_shared<bool>(true);
        auto unblock = [viewManager, blocked] {
            if (std::exchange(*blocked, false) && viewManager != nullptr)
                viewManager->SetRaycastEnabled(true);
        };
        // Listening starts before Show, so an outcome raised during that call is not missed.
        auto subscription =
            outcome.Subscribe(Rx::Observer<AdRewardData>([observer, unblock](const AdRewardData& data) {
                // Input returns before the result goes out, so a subscriber that blocks input in
                // response is not overruled.
                unblock();
                observer.OnNext(data.hasReward);
                observer.OnCompleted();
            }));
        show->Show(source);
        return Rx::Disposable::Create([subscription, unblock]() mutable {
            subscription.Dispose();
            unblock();
        });
    });
}

}  // namespace Ads
