// The values of one successful fetch: key to value text, and when they were fetched.
#pragma once

#include "game/config/TelemetryBridge.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Telemetry::RemoteConfig::Desktop {

struct FetchedValues {
    TelemetryDefaults values;
    // Seconds since the Unix epoch, on the wall clock (it must mean the same after a restart).
    std::int64_t fetchedAt = 0;

    // A fetched body: one JSON object whose members are value texts; a member that is an object or
    // an array (at most 32 levels deep) stands for its own JSON text. Other members are logged and
    // left out.
    static std::optional<TelemetryDefaults> ParseBody(std::string_view body, std::string& error);
    static std::int64_t Now();
};

}  // namespace Telemetry::RemoteConfig::Desktop
