/*
 * Runs two flows that are joined only by the streams: entering the rewarded view sends a request,
 * and a paying outcome, whoever requested it, credits the user. Init must come before Initialize,
 * which dereferences the stored pointers. Between Initialize and Dispose the ledger holds the
 * cooldown recorder.
 */
#include "features/ads/RewardedController.h"

#include "core/rx/Rx.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/ads/IRewardedWantToShowStream.h"
#include "game/config/RewardedConfig.h"
#include "game/user/CreditLedger.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"
#include "ui/viewmanager/IViewChangedStream.h"

#include <memory>
#include <string>

namespace Rx = Velmo::Common::Rx;
using Plugins::AdNetwork::Rx::RewardedAdSourceType;
using Velmo::Common::User::User;
using Velmo::ViewManager::ViewChangeData;

namespace Ads {

void RewardedController::Init(Velmo::ViewManager::IViewChangedStream& viewChanged,
                              IRewardedWantToShowStream& wantToShow, IRewardedEndedStream& ended,
                              Velmo::Common::User::IUserLoggedStream& userLogged,
                              Velmo::Common::DI::Id<"RewardedView", int> rewardedView) {
    _viewChanged = &viewChanged;
    _wantToShow = &wantToShow;
    _ended = &ended;
    _userLogged = &userLogged;
    _rewardedView = rewardedView;
}

void RewardedController::Initialize() {
    // Kept so that Dispose clears the recorder on this same ledger, whatever Current() returns by
    // then. With no ledger only the recorder is skipped; both flows still start.
    _ledger = Velmo::Common::User::CreditLedger::Current();
    if (_ledger != nullptr) _ledger->SetRewardedVideoSeenRecorder(&RewardedConfig::AddCooldownSeen);
    _disposable.Add((*_viewChanged | Rx::Where([this](const ViewChangeData& change) {
                        return change.viewIn == _rewardedView;
                    })).Subscribe([this](const ViewChangeData&) {
        _wantToShow->Show(RewardedAdSourceType{std::string(RegularSource), true, false, 0});
    }));
    // A rewarded outcome with amount 0 is dropped here. WithLatestFrom pairs the others with the
    // user known at that moment; an outcome that comes before the first user is lost, not held
    // back.
    auto paid = *_ended | Rx::Where([](const AdRewardData& outcome) {
        return outcome.hasReward && outcome.amount > 0;
    }) | Rx::WithLatestFrom(*_userLogged, [](const AdRewardData& outcome, const std::shared_ptr<User>& user) {
        return std::make_pair(outcome, user);
    });
    _disposable.Add(paid.Subscribe([](const std::pair<AdRewardData, std::shared_ptr<User>>& payment) {
        payment.second->VideoRewardReceived(payment.first.amount, payment.first.source.source);
    }));
}

void RewardedController::Dispose() {
    // Subscriptions end first, so this controller makes no payment once the recorder is gone.
    BaseController::Dispose();
    if (_ledger != nullptr) _ledger->SetRewardedVideoSeenRecorder({});
}

}  // namespace Ads
