/*
 * Extends the common view bindings with a single controller instance, bound under its own type and
 * its interfaces.
 */
#include "app/scenes/views/GameBoardInstaller.h"

#include "app/scenes/views/GameBoardController.h"
#include "core/di/Container.h"

namespace DI = Velmo::Common::DI;

void GameBoardInstaller::InstallBindings(DI::Container& container) {
    ViewInstaller::InstallBindings(container);
    container.BindInterfacesAndSelfTo<GameBoardController>().AsSingle();
}
