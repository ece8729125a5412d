#include "app/scenes/game/DailyComposition.h"

#include "app/scenes/views/GameViews.h"
#include "core/di/Container.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "features/dailybonus/IDailyBonusAvailable.h"
#include "features/dailybonus/IDailyBonusObtained.h"
#include "features/dailypuzzle/DailyPuzzlePlayableBehaviour.h"
#include "features/dailypuzzle/DailyPuzzleTimingBehaviour.h"
#include "features/dailypuzzle/DailyPuzzleVisibilityBehaviour.h"
#include "features/dailypuzzle/IDailyPuzzleStream.h"
#include "game/config/streams/IDailyBonusConfigStream.h"

void DailyComposition::AddTo(GameViews& views) {
    _views = &views;
    SplashView& splash = views.splash;
    _visibility = &splash.dailyPuzzleEntry->AddComponent<DailyPuzzleVisibilityBehaviour>();
    _playable = &splash.dailyPuzzleButton->Owner().AddComponent<DailyPuzzlePlayableBehaviour>();
    _timing = &splash.dailyPuzzleLock->AddComponent<DailyPuzzleTimingBehaviour>();
    _timing->canvas = splash.frame.canvas;
    _timing->text = {splash.dailyPuzzleCountdown};
}

void DailyComposition::Install(Velmo::Common::DI::Container& container) {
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
}
