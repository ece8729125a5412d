// The application-wide analytics: the service, the attribution id refresher and the controller
// that reports each logged player. The service and the attribution SDK must outlive the containers.
#pragma once

#include "core/di/IInstaller.h"
#include "core/services/IAttribution.h"
#include "core/services/ITelemetryAnalytics.h"

class StartupAnalyticsInstaller final : public Velmo::Common::DI::IInstaller {
public:
    StartupAnalyticsInstaller(Velmo::Platform::ITelemetryAnalytics& analytics,
                              Velmo::Platform::IAttribution& attribution)
        : _analytics(analytics), _attribution(attribution) {}

    void InstallBindings(Velmo::Common::DI::Container& container) override;

private:
    Velmo::Platform::ITelemetryAnalytics& _analytics;
    Velmo::Platform::IAttribution& _attribution;
};
