// How the bridges turn a configuration value's text into the typed getters' results: a text that
// does not read as the type gives false, 0 or 0.0.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Telemetry::RemoteConfig {

class TelemetryValue {
public:
    // "1", "true", "t", "yes", "y", "on" in any case.
    static bool ToBool(std::string_view text);
    static std::int64_t ToLong(std::string_view text);
    static double ToDouble(std::string_view text);
    static std::vector<std::uint8_t> ToBytes(std::string_view text);
};

}  // namespace Telemetry::RemoteConfig
