/*
 * Turns a show request into a view change. Initialize sets up the chain, Result reduces the quit
 * button and the ad's outcome to a single bool, and Finish holds that bool back until the ending
 * has been seen. The bool then selects the won or cancel ending once more, this time for the
 * destination. Init must run first, since Initialize dereferences the pointers it stores.
 */
#include "features/ads/RewardedViewController.h"

#include "core/rx/Rx.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/ads/IRewardedWantToShowStream.h"
#include "game/user/IUserLoggedStream.h"
#include "ui/viewmanager/IViewChangedStream.h"
#include "ui/viewmanager/ViewManager.h"
#include "ui/widgets/ButtonClickStream.h"

#include <memory>
#include <optional>

namespace Rx = Velmo::Common::Rx;
using Plugins::AdNetwork::Rx::RewardedAdSourceType;
using Velmo::ViewManager::ClickStreamOf;
using Velmo::ViewManager::ViewChangeData;
using ViewManagerType = Velmo::ViewManager::ViewManager;

namespace Ads {

void RewardedViewController::Init(
    Velmo::Common::DI::Id<"RewardedWon", Rx::AnimationData*> wonAnimation,
    Velmo::Common::DI::Id<"RewardedCancel", Rx::AnimationData*> cancelAnimation,
    Velmo::Common::DI::Id<"RewardedWon", Velmo::Engine::Button*> wonButton,
    Velmo::Common::DI::Id<"RewardedCancel", Velmo::Engine::Button*> cancelButton,
    Velmo::Common::DI::Id<"RewardedWon", bool> backOnWon,
    Velmo::Common::DI::Id<"RewardedCancel", bool> backOnCancel,
    Velmo::Common::DI::Id<"RewardedWon", int> viewOnWon,
    Velmo::Common::DI::Id<"RewardedCancel", int> viewOnCancel,
    Velmo::Common::DI::Id<"RewardedQuit", Velmo::Engine::Button&> quitButton, IRewardedEndedStream& ended,
    IRewardedWantToShowStream& wantToShow, Velmo::Common::User::IUserLoggedStream& userLogged,
    Velmo::ViewManager::IViewChangedStream& viewChanged, ViewManagerType& viewManager) {
    _won = {wonAnimation, wonButton, backOnWon, viewOnWon};
    _cancel = {cancelAnimation, cancelButton, backOnCancel, viewOnCancel};
    _quitButton = &quitButton.Get();
    _ended = &ended;
    _wantToShow = &wantToShow;
    _userLogged = &userLogged;
    _viewChanged = &viewChanged;
    _viewManager = &viewManager;
}

void RewardedViewController::Initialize() {
    // Requests with simpleFlow false are ignored here and cause no view change from this
    // controller.
    auto leave = *_wantToShow |
                 Rx::Where([](const RewardedAdSourceType& source) { return source.simpleFlow; }) |
                 Rx::Select([this](const RewardedAdSourceType&) { return Result(); }) | Rx::Switch() |
                 Rx::WithLatestFrom(*_viewChanged, [this](bool won, const ViewChangeData& latest) {
                     const Ending& ending = won ? _won : _cancel;
                     // With goBack set, the configured view is not used: if the latest change left
                     // view 3, the player returns to 3.
                     return ending.goBack ? latest.viewOut : ending.view;
                 });
    _disposable.Add(leave.Subscribe(
        [this](int view) { _viewManager->AskShowView(view, ViewManagerType::Action::Auto); }));
}

Rx::Observable<bool> RewardedViewController::Result() {
    // Empty: quit; otherwise whether the video was watched to the end.
    auto quit = ClickStreamOf(*_quitButton) | Rx::Select([](Rx::Unit) { return std::optional<bool>(); });
    // The user value is discarded, but WithLatestFrom lets no outcome through until a user has
    // been logged.
    auto outcome = *_ended | Rx::WithLatestFrom(*_userLogged, [](const AdRewardData& data, const auto&) {
        return std::optional<bool>(data.hasReward);
    });
    // Take(1) settles the race: after a quit, a late outcome starts no ending, and after an
    // outcome the quit button no longer counts. A quit skips Finish, so no cancel animation plays,
    // yet its false still selects the cancel destination.
    return Rx::Merge(quit, outcome) | Rx::Take(1) | Rx::Select([this](const std::optional<bool>& first) {
               return first ? Finish(*first) : Rx::Return(false);
           }) |
           Rx::Switch();
}

// Starts the animation when called, not when the returned observable is subscribed to, so call it
// once the outcome is known.
Rx::Observable<bool> RewardedViewController::Finish(bool won) const {
    const Ending& ending = won ? _won : _cancel;
    if (ending.animation != nullptr && ending.animation->HasAnimation()) {
        ending.animation->Rewind();
        ending.animation->Play();
    }
    auto result = [won](Rx::Unit) { return won; };
    // The button takes precedence over the animation's end, so with both set the player may leave
    // while it still plays. With neither, the result is emitted at once.
    if (ending.button != nullptr) return ClickStreamOf(*ending.button) | Rx::Take(1) | Rx::Select(result);
    if (ending.animation != nullptr)
        return ending.animation->WhilePlayingAsObservable() | Rx::Take(1) | Rx::Select(result);
    return Rx::Return(won);
}

}  // namespace Ads
