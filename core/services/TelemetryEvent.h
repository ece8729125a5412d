// One analytics event: its name and its parameters in order.
#pragma once

#include "core/services/TelemetryParameter.h"

#include <string>
#include <vector>

namespace Telemetry::Analytics {

struct TelemetryEvent {
    std::string name;
    std::vector<TelemetryParameter> parameters;

    // "name { "a":1, "b":"x" }"
    std::string ToString() const;
    // The parameters' JSON forms joined by `separator`.
    std::string JoinedParameters(std::string_view separator) const;

    bool operator==(const TelemetryEvent&) const = default;
};

}  // namespace Telemetry::Analytics
