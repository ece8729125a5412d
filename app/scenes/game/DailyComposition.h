// The daily bonus and the daily puzzle in the game scene: the daily puzzle's display components
// on the start screen's entry, the daily bonus's bindings with the look of its cycle, and the
// injection of both features' display components once the scene's container is built, with the
// bonus popup's video button asking for its videos through the rewarded ads.
#pragma once

#include "features/dailybonus/api/DailyBonusInstaller.h"

namespace Velmo::Common::DI {
class Container;
}

class DailyBonusRewardedButton;
class DailyPuzzlePlayableBehaviour;
class DailyPuzzleTimingBehaviour;
class DailyPuzzleVisibilityBehaviour;
class GameViews;

class DailyComposition {
public:
    // Before the scene's container is built.
    void AddTo(GameViews& views);
    void Install(Velmo::Common::DI::Container& container);
    // Once it is built.
    void Inject(Velmo::Common::DI::Container& container);

private:
    static void ComposeVideoRequest(Velmo::Common::DI::Container& container,
                                    DailyBonusRewardedButton& button);

    GameViews* _views = nullptr;
    DailyBonusInstaller _dailyBonus;
    DailyPuzzleVisibilityBehaviour* _visibility = nullptr;
    DailyPuzzlePlayableBehaviour* _playable = nullptr;
    DailyPuzzleTimingBehaviour* _timing = nullptr;
};
