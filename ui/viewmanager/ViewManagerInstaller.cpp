/*
 * Registers the view streams and the manager in a container, then injects the manager and its
 * views. InstallBindings comes first, as the injection in CreateViewContexts draws on those
 * bindings. The manager is held by reference and must outlive the installer.
 */
#include "ui/viewmanager/ViewManagerInstaller.h"

#include "engine/scene/GameObject.h"
#include "ui/viewmanager/NativeBackClickEnableStream.h"
#include "ui/viewmanager/OnNativeBackClickedAsObservable.h"
#include "ui/viewmanager/ViewBehaviour.h"
#include "ui/viewmanager/ViewChangedStream.h"
#include "ui/viewmanager/ViewHistoryStream.h"
#include "ui/viewmanager/ViewInstaller.h"

namespace Velmo::ViewManager {

void ViewManagerInstaller::InstallBindings(Common::DI::Container& container) {
    container.BindInterfacesTo<ViewChangedStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<ViewHistoryStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<Android::NativeBackClickEnableStream>().AsSingle().NonLazy();
    container.Bind<Android::IOnNativeBackClickedAsObservable>()
        .To<Android::OnNativeBackClickedAsObservable>()
        .AsSingle()
        .Lazy();
    // Binds the existing manager, so no second one is created.
    container.BindInstance(_viewManager);
}

void ViewManagerInstaller::CreateViewContexts(Common::DI::Container& scene) {
    scene.Inject(_viewManager);
    for (int index = 0; index < _viewManager.ViewCount(); ++index) {
        auto* behaviour = _viewManager.GetView(index).behaviour.Get();
        // Table entries without a behaviour are skipped.
        if (behaviour == nullptr) continue;
        // A behaviour is injected from the scene only when no ViewInstaller sits beside it;
        // otherwise CreateContext receives the scene container instead.
        if (auto* installer = behaviour->Owner().GetComponent<ViewInstaller>()) {
            installer->CreateContext(scene);
        } else {
            scene.Inject(*behaviour);
        }
    }
}

}  // namespace Velmo::ViewManager
