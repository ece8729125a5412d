// The analytics service the game talks to: keeps the player's id and user properties, stamps each
// event with the time it happened (its own, or now) and the properties, and hands the records to a
// sink on a worker thread, so the main thread never waits for a disk or a network. Records logged
// before a sink is attached wait for it.
#pragma once

#include "core/services/ITelemetryAnalytics.h"
#include "platform/analytics/IAnalyticsSink.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Velmo::Platform {

class AnalyticsService final : public ITelemetryAnalytics {
public:
    AnalyticsService() = default;
    ~AnalyticsService() override;
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // Starts the worker; once only. A null sink drops every record.
    void Attach(std::unique_ptr<IAnalyticsSink> sink);
    // Writes what is queued, then ends the worker; later records are dropped.
    void Stop();
    // Blocks until every record logged so far has been handed to the sink.
    void Drain();

    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SetUserId(std::string_view userId) override;
    void LogEvent(const Telemetry::Analytics::TelemetryEvent& event) override;

private:
    void Run();

    std::map<std::string, std::string> _userProperties;
    std::string _userId;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<AnalyticsRecord> _pending;
    std::size_t _inFlight = 0;
    bool _stopping = false;
    std::unique_ptr<IAnalyticsSink> _sink;
    std::thread _worker;
};

}  // namespace Velmo::Platform
