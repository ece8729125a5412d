// One analytics event: its name and its parameters in order.
#pragma once

#include "core/services/TelemetryParameter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Telemetry::Analytics {

struct TelemetryEvent {
    std::string name;
    std::vector<TelemetryParameter> parameters;
    // When it happened, in UTC ticks, for an event told after the fact; unset: when it is logged.
    std::optional<std::int64_t> utcTicks = std::nullopt;

    // "name { "a":1, "b":"x" }"
    std::string ToString() const;
    // The parameters' JSON forms joined by `separator`.
    std::string JoinedParameters(std::string_view separator) const;

    bool operator==(const TelemetryEvent&) const = default;
};

}  // namespace Telemetry::Analytics
