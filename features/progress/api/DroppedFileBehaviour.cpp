#include "features/progress/api/DroppedFileBehaviour.h"

#include "engine/input/InputSystem.h"
#include "game/flow/ViewConstants.h"

void DroppedFileBehaviour::Setup(ProgressTransferBehaviour& progress, IGameViewNavigator& navigator) {
    _progress = &progress;
    _navigator = &navigator;
}

void DroppedFileBehaviour::Update() {
    const auto& dropped = Velmo::Engine::Input::DroppedFiles();
    if (dropped.empty() || _progress == nullptr) return;
    // Several files at once: the last one is offered, as only one progress can be loaded.
    _navigator->ShowView(ViewConstants::Progress);
    _progress->Offer(dropped.back());
}
