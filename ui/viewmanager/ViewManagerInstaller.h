// The scene-level bindings of the view manager: the view-change, history and device back-key
// streams and the manager itself. Once the scene's container is built, CreateViewContexts
// injects the manager and gives every view with a ViewInstaller its own context (a view's
// behaviour without one is injected from the scene).
#pragma once

#include "core/di/Container.h"
#include "core/di/IInstaller.h"
#include "ui/viewmanager/ViewManager.h"

namespace Velmo::ViewManager {

class ViewManagerInstaller final : public Common::DI::IInstaller {
public:
    explicit ViewManagerInstaller(ViewManager& viewManager) : _viewManager(viewManager) {}

    void InstallBindings(Common::DI::Container& container) override;
    // Before the first frame, so the manager reports its first switch.
    void CreateViewContexts(Common::DI::Container& scene);

private:
    ViewManager& _viewManager;
};

}  // namespace Velmo::ViewManager
