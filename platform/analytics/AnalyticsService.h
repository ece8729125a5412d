// The analytics service the game talks to: keeps the player's id and user properties, stamps each
// event with the time it happened (its own, or now) and the properties, and hands the records to a
// sink on a worker thread, so the main thread never waits for a disk or a network. Records logged
// before a sink is attached wait for it. Every record goes to the sink on the machine; an upload,
// when there is one, gets only what the player shares at the moment the event is logged (and
// applies later changes to what it has not sent yet). Nothing is shared until told.
#pragma once

#include "core/services/IAnalyticsSharing.h"
#include "core/services/ITelemetryAnalytics.h"
#include "platform/analytics/IAnalyticsUpload.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Velmo::Platform {

class AnalyticsService final : public ITelemetryAnalytics, public IAnalyticsSharing {
public:
    AnalyticsService() = default;
    ~AnalyticsService() override;
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // Starts the worker; once only. A null sink drops every record; a null upload sends nothing.
    void Attach(std::unique_ptr<IAnalyticsSink> sink, std::unique_ptr<IAnalyticsUpload> upload = nullptr);
    // Writes what is queued, then ends the worker; later records are dropped.
    void Stop();
    // Blocks until every record logged so far has been handed to the sink.
    void Drain();

    void SetUserProperty(std::string_view key, std::string_view value) override;
    void SetUserId(std::string_view userId) override;
    void LogEvent(const Telemetry::Analytics::TelemetryEvent& event) override;
    void ShareUsage(bool share) override;
    void ShareIdentity(bool share) override;

private:
    void Run();

    std::map<std::string, std::string> _userProperties;
    std::string _userId;

    std::mutex _mutex;
    std::condition_variable _changed;
    AnalyticsSharing _sharing;
    std::vector<AnalyticsRecord> _pending;
    std::vector<AnalyticsRecord> _pendingUpload;
    std::size_t _inFlight = 0;
    bool _stopping = false;
    std::unique_ptr<IAnalyticsSink> _sink;
    std::unique_ptr<IAnalyticsUpload> _upload;
    std::thread _worker;
};

}  // namespace Velmo::Platform
