/*
 * Forwards each request to the view manager given to Init, which must come before either call.
 */
#include "app/scenes/game/ViewManagerNavigator.h"

#include "ui/viewmanager/View.h"

void ViewManagerNavigator::ShowView(int view) {
    _viewManager->AskShowView(view, Velmo::ViewManager::ViewManager::Action::Auto);
}

Velmo::Engine::Camera* ViewManagerNavigator::ViewCamera(int view) {
    return _viewManager->GetView(view).camera.Get();
}
