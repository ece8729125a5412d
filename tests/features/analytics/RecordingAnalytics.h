// An analytics service that keeps every call, in order, for tests to compare as data.
#pragma once

#include "core/services/ITelemetryAnalytics.h"

#include <string>
#include <vector>

namespace AnalyticsTest {

struct RecordingAnalytics final : Velmo::Platform::ITelemetryAnalytics {
    struct Property {
        std::string key;
        std::string value;
        bool operator==(const Property&) const = default;
    };
    // "property key=value", "user id", "event name": the order of every call.
    std::vector<std::string> calls;
    std::vector<Property> properties;
    std::vector<std::string> userIds;
    std::vector<Telemetry::Analytics::TelemetryEvent> events;

    void SetUserProperty(std::string_view key, std::string_view value) override {
        properties.push_back({std::string(key), std::string(value)});
        calls.push_back("property " + std::string(key) + "=" + std::string(value));
    }
    void SetUserId(std::string_view userId) override {
        userIds.emplace_back(userId);
        calls.push_back("user " + std::string(userId));
    }
    void LogEvent(const Telemetry::Analytics::TelemetryEvent& event) override {
        events.push_back(event);
        calls.push_back("event " + event.name);
    }
};

}  // namespace AnalyticsTest
