/*
 * Sets up a child container in which the panel, the controller and the showing stream find the
 * banner's objects and each other. The controller's request stream is not bound here and has to
 * resolve from the parent scene.
 */
#include "ui/ingamenotification/InGameNotificationInstaller.h"

#include "core/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/ingamenotification/IInGameNotificationStream.h"
#include "ui/ingamenotification/InGameNotificationController.h"
#include "ui/ingamenotification/InGameNotificationPanel.h"
#include "ui/ingamenotification/InGameNotificationShowingStream.h"

namespace DI = Velmo::Common::DI;

namespace InGameNotification {

DI::Container& InGameNotificationInstaller::CreateContext(DI::Container& scene) {
    DI::Container& context = scene.CreateChild();
    context.Install(*this);
    context.Build();
    return context;
}

void InGameNotificationInstaller::InstallBindings(DI::Container& container) {
    // The banner's five scene pointers must be set by now, since each is dereferenced here.
    container.BindInstance(*_banner.picto);
    container.BindInstance(*_banner.text);
    container.BindInstance(*_banner.root);
    container.BindInstance(*_banner.canvas);
    container.BindInstance(_banner.defaultPicto);
    container.BindInstance(*_banner.checkedIcon).WithId("CheckedIcon");
    // One instance stands behind both of its interfaces, so what the panel reports is what the
    // controller hears.
    container.BindInterfacesAndSelfTo<InGameNotificationShowingStream>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<InGameNotificationPanel>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<InGameNotificationController>().AsSingle().NonLazy();
}

}  // namespace InGameNotification
