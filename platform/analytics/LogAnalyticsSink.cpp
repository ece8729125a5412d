/*
 * Writes each record to the log as its name and parameters, leaving out the time, user id and user
 * properties.
 */
#include "platform/analytics/LogAnalyticsSink.h"

#include "engine/log/Log.h"

namespace Velmo::Platform {

void LogAnalyticsSink::Write(const std::vector<AnalyticsRecord>& records) {
    for (const auto& record : records) {
        std::string parameters;
        for (const auto& [key, value] : record.parameters.items()) {
            if (!parameters.empty()) parameters += ',';
            parameters +=
                '"' + key + "\":" + (value.is_string() ? '"' + value.get<std::string>() + '"' : value.dump());
        }
        // Doubled braces print as one: a parameter level of 3 appears as {"level":3}.
        Engine::Log::Info("TelemetryEvent({0}, {{{1}}})", record.name, parameters);
    }
}

}  // namespace Velmo::Platform
