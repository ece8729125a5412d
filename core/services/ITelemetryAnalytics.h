// The analytics service: the player's id, user properties and events. Calls come from the main
// thread and return at once; delivery happens elsewhere.
#pragma once

#include "core/services/IAnalyticsUserProperties.h"
#include "core/services/TelemetryEvent.h"

#include <string_view>

namespace Velmo::Platform {

class ITelemetryAnalytics : public IAnalyticsUserProperties {
public:
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void LogEvent(const Telemetry::Analytics::TelemetryEvent& event) = 0;
};

}  // namespace Velmo::Platform
