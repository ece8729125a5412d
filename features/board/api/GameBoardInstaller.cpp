/*
 * Runs the base view bindings first, then binds a single GameBoardController under its own type
 * and its interfaces.
 */
#include "features/board/api/GameBoardInstaller.h"

#include "core/di/Container.h"
#include "features/board/GameBoardController.h"

namespace DI = Velmo::Common::DI;

void GameBoardInstaller::InstallBindings(DI::Container& container) {
    ViewInstaller::InstallBindings(container);
    container.BindInterfacesAndSelfTo<GameBoardController>().AsSingle();
}
