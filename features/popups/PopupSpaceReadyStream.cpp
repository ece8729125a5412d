#include "features/popups/PopupSpaceReadyStream.h"

#include "core/rx/operators/Delay.h"
#include "core/rx/operators/Do.h"
#include "core/rx/operators/Merge.h"
#include "core/rx/operators/Select.h"
#include "core/rx/operators/Switch.h"
#include "core/rx/operators/Take.h"
#include "core/rx/operators/Where.h"
#include "core/rx/sources/Create.h"
#include "core/rx/sources/TimerFrame.h"
#include "core/rx/sources/Values.h"
#include "game/flow/ViewConstants.h"

#include <memory>

namespace DI = Velmo::Common::DI;

namespace Popups {

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::ViewManager::ViewChangeData;
using Velmo::ViewManager::ViewManager;

namespace {

// Input stays blocked while the splash animation plays.
Rx::Observable<Rx::Unit> SplashPlayed(ViewManager& viewManager, const Rx::AnimationData& splash) {
    return Rx::Defer([&viewManager, splash] {
        viewManager.SetRaycastEnabled(false);
        splash.Play();
        return splash.WhilePlayingAsObservable();
    });
}

Rx::Observable<Rx::Unit> OneBlockedFrame(ViewManager& viewManager) {
    return Rx::Defer([&viewManager] {
               viewManager.SetRaycastEnabled(false);
               return Rx::NextFrame();
           }) |
           Rx::DoOnNext([&viewManager](Rx::Unit) { viewManager.SetRaycastEnabled(true); });
}

// Each entry into the splash view, once the wait it needs is over: the first one since the
// subscription waits for the splash animation, later ones for nothing.
Rx::Observable<Rx::Unit> SplashEntries(Velmo::ViewManager::IViewChangedStream& changes,
                                       ViewManager& viewManager, const Rx::AnimationData& splash) {
    return Rx::Defer([&changes, &viewManager, splash] {
        auto first = std::make_shared<bool>(true);
        auto entries = changes | Rx::Where([](const ViewChangeData& change) {
                           return change.viewIn == ViewConstants::Splash;
                       });
        return entries | Rx::Select([first, &viewManager, splash](const ViewChangeData&) {
                   return std::exchange(*first, false) ? SplashPlayed(viewManager, splash)
                                                       : Rx::Return(Rx::unit);
               }) |
               Rx::Switch();
    });
}

}  // namespace

void PopupSpaceReadyStream::Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream,
                                 ILevelBeginStream& levelBeginStream, ViewManager& viewManager,
                                 DI::Id<"SplashAnimation", Rx::AnimationData> splashAnimation) {
    auto splashReady = SplashEntries(viewChangedStream, viewManager, splashAnimation) |
                       Rx::Select([&viewManager](Rx::Unit) { return OneBlockedFrame(viewManager); }) |
                       Rx::Switch() | Rx::Select([](Rx::Unit) { return SplashSpace; });
    // Only if the board is still showing once the delay is over: a player who has moved on (to a
    // video, to the settings) would otherwise be pulled back by the popup, and closing it would
    // lead to the view they left, not to the board.
    auto boardReady =
        levelBeginStream | Rx::Skip(1) | Rx::Select([](const LevelStartData&) { return GameboardSpace; }) |
        Rx::Delay(LevelBeginDelay) |
        Rx::Where([&viewManager](int) { return viewManager.CurrentView() == ViewConstants::Gameboard; });
    SetObservable(Rx::Merge(splashReady, boardReady));
}

}  // namespace Popups
