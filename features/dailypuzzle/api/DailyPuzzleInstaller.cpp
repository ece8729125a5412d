/*
 * Registers the daily puzzle's controller and streams, leaving the caller one choice: the source
 * of the puzzle identifier.
 */
#include "features/dailypuzzle/api/DailyPuzzleInstaller.h"

#include "core/di/Container.h"
#include "features/dailypuzzle/DailyPuzzleController.h"
#include "features/dailypuzzle/DailyPuzzleIdStream.h"
#include "features/dailypuzzle/DailyPuzzleStream.h"
#include "game/config/streams/DailyPuzzleConfigStream.h"
#include "game/config/streams/IRemoteConfigStream.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/user/IUserLoggedStream.h"

void DailyPuzzleInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    container.BindInterfacesAndSelfTo<DailyPuzzleController>().AsSingle().NonLazy();
    // The streams are bound by interface, so users depend on IDailyPuzzleStream and not on the
    // class behind it.
    container.Bind<IDailyPuzzleStream>().To<DailyPuzzleStream>().AsSingle().NonLazy();
    container.Bind<IDailyPuzzleConfigStream>().To<DailyPuzzleConfigStream>().AsSingle().NonLazy();
    // Exactly one identifier binding is made; with a given instance, DailyPuzzleIdStream is not
    // bound at all.
    if (dailyPuzzleIdStream != nullptr) {
        container.Bind<IDailyPuzzleIdStream>().FromInstance(*dailyPuzzleIdStream);
    } else {
        container.Bind<IDailyPuzzleIdStream>().To<DailyPuzzleIdStream>().AsSingle().NonLazy();
    }
}
