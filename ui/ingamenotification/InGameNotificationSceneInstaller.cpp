/*
 * Binds the request stream in the scene's container, where the banner's child context finds it for
 * its controller.
 */
#include "ui/ingamenotification/InGameNotificationSceneInstaller.h"

#include "core/di/Container.h"
#include "ui/ingamenotification/InGameNotificationStream.h"

namespace InGameNotification {

void InGameNotificationSceneInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    container.BindInterfacesAndSelfTo<InGameNotificationStream>().AsSingle().NonLazy();
}

}  // namespace InGameNotification
