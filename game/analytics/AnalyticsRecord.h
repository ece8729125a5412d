// One analytics event in its line form, as the sinks keep and send it and the level tool reads
// it back: when, what, and the player's properties at that moment.
#pragma once

#include "core/services/TelemetryEvent.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Velmo::Common::Analytics {

struct AnalyticsRecord {
    // Position in the upload queue; 0 until queued.
    std::uint64_t seq = 0;
    // UTC, "2026-12-25T11:40:00.123Z".
    std::string time;
    std::string name;
    // Keys to strings, integers or doubles, as the event's parameters typed them.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    std::map<std::string, std::string> userProperties;
    std::string userId;

    static AnalyticsRecord Of(const Telemetry::Analytics::TelemetryEvent& event, std::int64_t utcTicks,
                              const std::map<std::string, std::string>& userProperties,
                              const std::string& userId);
    // One line of JSON, without the line break.
    std::string ToJsonLine() const;
    // Nothing when the text is not a record.
    static std::optional<AnalyticsRecord> FromJsonLine(const std::string& line);
    // "2026-12-25T11:40:00.123Z"
    static std::string IsoTime(std::int64_t utcTicks);

    bool operator==(const AnalyticsRecord&) const = default;
};

}  // namespace Velmo::Common::Analytics
