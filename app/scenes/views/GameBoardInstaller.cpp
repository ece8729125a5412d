#include "app/scenes/views/GameBoardInstaller.h"

#include "app/scenes/views/GameBoardController.h"
#include "core/di/Container.h"

void GameBoardInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    ViewInstaller::InstallBindings(container);
    container.BindInterfacesAndSelfTo<GameBoardController>().AsSingle();
}
