/*
 * Connects the daily puzzle and the daily bonus to the views and the container. AddTo puts the
 * puzzle's behaviours on the splash view's objects and remembers the views, Install registers the
 * bonus with its look, and Inject hands the container's services to the behaviours and the bonus
 * popup's parts. Inject uses the pointers AddTo stored, so AddTo must have run before it.
 */
#include "app/scenes/game/DailyComposition.h"

#include "app/scenes/views/GameViews.h"
#include "core/di/Container.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "features/ads/api/RewardedButtonWait.h"
#include "features/dailybonus/api/IDailyBonusAvailable.h"
#include "features/dailybonus/api/IDailyBonusObtained.h"
#include "features/dailypuzzle/api/DailyPuzzlePlayableBehaviour.h"
#include "features/dailypuzzle/api/DailyPuzzleTimingBehaviour.h"
#include "features/dailypuzzle/api/DailyPuzzleVisibilityBehaviour.h"
#include "features/dailypuzzle/api/IDailyPuzzleStream.h"
#include "game/ads/IRewardedEndedStream.h"
#include "game/ads/IRewardedWantToShowStream.h"
#include "game/config/streams/IDailyBonusConfigStream.h"
#include "ui/viewmanager/ViewManager.h"

namespace Rx = Velmo::Common::Rx;

void DailyComposition::AddTo(GameViews& views) {
    // Only the address is kept, so the views must still be alive when Inject runs.
    _views = &views;
    SplashView& splash = views.splash;
    _visibility = &splash.dailyPuzzleEntry->AddComponent<DailyPuzzleVisibilityBehaviour>();
    _playable = &splash.dailyPuzzleButton->Owner().AddComponent<DailyPuzzlePlayableBehaviour>();
    _timing = &splash.dailyPuzzleLock->AddComponent<DailyPuzzleTimingBehaviour>();
    _timing->canvas = splash.frame.canvas;
    _timing->text = {splash.dailyPuzzleCountdown};
}

void DailyComposition::Install(Velmo::Common::DI::Container& container) {
    // Set before the install, so the look is in place when the container receives the bonus.
    _dailyBonus.visualConfiguration = PopupsView::DailyBonusLook(ViewPalette{});
    container.Install(_dailyBonus);
}

void DailyComposition::Inject(Velmo::Common::DI::Container& container) {
    container.Inject(*_visibility);
    container.Inject(*_playable);
    container.Inject(*_timing);
    PopupsView& popups = _views->popups;
    for (auto* step : popups.dailyBonusSteps) container.Inject(*step);
    container.Inject(*popups.dailyBonusCurrentAmount);
    container.Inject(*popups.dailyBonusTimingLeft);
    container.Inject(*popups.videoButton);
    ComposeVideoRequest(container, *popups.videoButton);
}

// The video is shown and paid as every rewarded button's is; without rewarded videos composed
// the button stays unusable.
void DailyComposition::ComposeVideoRequest(Velmo::Common::DI::Container& container,
                                           DailyBonusRewardedButton& button) {
    auto* wantToShow = container.TryResolve<Ads::IRewardedWantToShowStream>();
    auto* ended = container.TryResolve<Ads::IRewardedEndedStream>();
    // Both streams are needed, one to ask for the video and one to learn that it ended. The view
    // manager resolved below is not checked and may be passed on as null.
    if (wantToShow == nullptr || ended == nullptr) return;
    auto* viewManager = container.TryResolve<Velmo::ViewManager::ViewManager>();
    // The pointers are captured by value, so what they point to must outlive the button's use of
    // this request.
    button.SetVideoRequest([wantToShow, ended, viewManager](const std::string& source, int overrideAmount) {
        const Plugins::AdNetwork::Rx::RewardedAdSourceType request{source, false, true, overrideAmount};
        // The result of the watch is reduced to a plain signal without a value.
        return Ads::RewardedButtonWait::Watch(*wantToShow, *ended, viewManager, request) |
               Rx::AsUnitObservable();
    });
}
