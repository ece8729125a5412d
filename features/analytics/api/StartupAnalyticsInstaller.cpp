/*
 * Binds the service and the attribution SDK as the existing instances given to the constructor,
 * then the refresher and the startup controller as single objects created without waiting for a
 * request.
 */
#include "features/analytics/api/StartupAnalyticsInstaller.h"

#include "core/di/Container.h"
#include "features/analytics/AttributionIdRefresher.h"
#include "features/analytics/StartupAnalyticsEventsController.h"

void StartupAnalyticsInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    container.Bind<Velmo::Platform::ITelemetryAnalytics>().FromInstance(_analytics);
    container.Bind<Velmo::Platform::IAttribution>().FromInstance(_attribution);
    container.BindInterfacesAndSelfTo<AttributionIdRefresher>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<StartupAnalyticsEventsController>().AsSingle().NonLazy();
}
