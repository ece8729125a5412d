// The board view's bindings: those of every view, then the controller that opens the board on a
// click of its access buttons.
#pragma once

#include "ui/viewmanager/ViewInstaller.h"

class GameBoardInstaller final : public Velmo::ViewManager::ViewInstaller {
public:
    using ViewInstaller::ViewInstaller;

    void InstallBindings(Velmo::Common::DI::Container& container) override;
};
