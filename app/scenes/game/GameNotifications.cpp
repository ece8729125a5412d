/*
 * Puts the notification banner into the scene in three calls spread over the scene's build: the
 * canvas first, then the bindings, then the banner's context.
 */
#include "app/scenes/game/GameNotifications.h"

#include "app/scenes/game/GameServices.h"
#include "app/scenes/views/ViewStyle.h"
#include "core/di/Container.h"
#include "features/notifications/api/LocalNotificationInstaller.h"
#include "ui/ingamenotification/InGameNotificationBannerBuilder.h"
#include "ui/ingamenotification/InGameNotificationSceneInstaller.h"

namespace DI = Velmo::Common::DI;

void GameNotifications::Build(Velmo::Engine::Scene& scene, const ViewStyle& style) {
    const InGameNotification::InGameNotificationBannerStyle banner{
        style.referenceResolution, style.palette.primary, style.palette.onPrimary, style.palette.toggleOn,
        Velmo::Engine::Sprite{"star", {110, 110}, {55, 55}, {}}};
    _banner.emplace(InGameNotification::InGameNotificationBannerBuilder::Build(scene, banner));
}

void GameNotifications::Install(DI::Container& scene, const GameServices& services) {
    scene.Install<InGameNotification::InGameNotificationSceneInstaller>();
    // The device's reminders are optional: without that service only the banner's own bindings are
    // installed.
    if (services.notifications != nullptr)
        scene.Install<Notifications::LocalNotificationInstaller>(*services.notifications);
}

void GameNotifications::CreateContext(DI::Container& scene) {
    // Dereferences what Build emplaced, so Build must have run, and the container passed in must
    // already be built.
    _banner->CreateContext(scene);
}
