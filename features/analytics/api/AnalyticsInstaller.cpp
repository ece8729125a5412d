/*
 * Binds the scene's analytics controllers as single instances, created without waiting for a
 * request; adEvents must be set before InstallBindings runs to include the ad controller.
 */
#include "features/analytics/api/AnalyticsInstaller.h"

#include "core/di/Container.h"
#include "features/analytics/AdAnalyticsEventsController.h"
#include "features/analytics/AnalyticsEventsController.h"

void AnalyticsInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    container.BindInterfacesAndSelfTo<AnalyticsEventsController>().AsSingle().NonLazy();
    if (adEvents) container.BindInterfacesAndSelfTo<AdAnalyticsEventsController>().AsSingle().NonLazy();
}
