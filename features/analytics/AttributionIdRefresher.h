// Sends the attribution SDK's device id as a user property once per distinct id: on each logged
// player and before every event. One per process, so an id is never sent twice.
#pragma once

#include "core/services/IAttribution.h"
#include "core/services/ITelemetryAnalytics.h"

#include <optional>
#include <string>

class AttributionIdRefresher {
public:
    static constexpr char AttributionAdid[] = "attribution_adid";

    void Init(Velmo::Platform::IAttribution& attribution, Velmo::Platform::ITelemetryAnalytics& analytics);
    void SetAdid();

private:
    Velmo::Platform::IAttribution* _attribution = nullptr;
    Velmo::Platform::ITelemetryAnalytics* _analytics = nullptr;
    std::optional<std::string> _SAVED_ADID;
};
