// The gameplay's view requests carried out by the view manager: switches with action Auto, and
// the camera of a view.
#pragma once

#include "core/di/Interfaces.h"
#include "game/flow/IGameViewNavigator.h"
#include "ui/viewmanager/ViewManager.h"

class ViewManagerNavigator final : public IGameViewNavigator {
public:
    using Interfaces = Velmo::Common::DI::Interfaces<IGameViewNavigator>;

    void Init(Velmo::ViewManager::ViewManager& viewManager) { _viewManager = &viewManager; }
    void ShowView(int view) override;
    Velmo::Engine::Camera* ViewCamera(int view) override;

private:
    Velmo::ViewManager::ViewManager* _viewManager = nullptr;
};
