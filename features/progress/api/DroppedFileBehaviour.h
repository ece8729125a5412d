// Takes a file dropped onto the window, wherever the player is in the game, to the progress view,
// where it is checked and one press of load away.
#pragma once

#include "engine/scene/Component.h"
#include "features/progress/api/ProgressTransferBehaviour.h"
#include "game/flow/IGameViewNavigator.h"

class DroppedFileBehaviour final : public Velmo::Engine::Component {
public:
    void Setup(ProgressTransferBehaviour& progress, IGameViewNavigator& navigator);

protected:
    void Update() override;

private:
    ProgressTransferBehaviour* _progress = nullptr;
    IGameViewNavigator* _navigator = nullptr;
};
