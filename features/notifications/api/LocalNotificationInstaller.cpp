/*
 * Binds the device plugin as a ready instance, then the service that uses it and the controller
 * that drives the service, each as one shared object.
 */
#include "features/notifications/api/LocalNotificationInstaller.h"

#include "core/di/Container.h"
#include "core/services/ILocalNotificationPlugin.h"
#include "engine/i18n/Localization.h"
#include "features/notifications/LocalNotificationController.h"
#include "features/notifications/NotificationService.h"
#include "game/config/streams/ILocalNotificationConfigStream.h"
#include "game/daily/IDailyBonusTimeLeft.h"
#include "game/user/IUserLanguageSelectedStream.h"

namespace DI = Velmo::Common::DI;

namespace Notifications {

void LocalNotificationInstaller::InstallBindings(DI::Container& container) {
    // The installer holds only a reference, so the plugin must outlive it.
    container.Bind<Velmo::Platform::ILocalNotificationPlugin>().FromInstance(_plugin);
    container.BindInterfacesAndSelfTo<NotificationService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<LocalNotificationController>().AsSingle().NonLazy();
}

}  // namespace Notifications
