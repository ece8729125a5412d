#include "platform/analytics/AnalyticsService.h"

#include "engine/log/Log.h"
#include "game/user/Ticks.h"

namespace Velmo::Platform {

using Engine::Log;

AnalyticsService::~AnalyticsService() {
    Stop();
}

void AnalyticsService::Attach(std::unique_ptr<IAnalyticsSink> sink) {
    std::lock_guard lock(_mutex);
    if (_worker.joinable() || _stopping) return;
    _sink = std::move(sink);
    _worker = std::thread([this] { Run(); });
}

void AnalyticsService::Stop() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_worker.joinable()) _worker.join();
}

void AnalyticsService::Drain() {
    std::unique_lock lock(_mutex);
    if (!_worker.joinable()) return;
    _changed.wait(lock, [this] { return (_pending.empty() && _inFlight == 0) || _stopping; });
}

void AnalyticsService::SetUserProperty(std::string_view key, std::string_view value) {
    if (key.empty()) {
        Log::Warning("Empty user property key");
        return;
    }
    _userProperties[std::string(key)] = std::string(value);
}

void AnalyticsService::SetUserId(std::string_view userId) {
    if (userId.empty()) {
        Log::Warning("Empty userId");
        return;
    }
    _userId = std::string(userId);
}

void AnalyticsService::LogEvent(const Telemetry::Analytics::TelemetryEvent& event) {
    if (event.name.empty()) {
        Log::Warning("Empty eventName");
        return;
    }
    AnalyticsRecord record = AnalyticsRecord::Of(event, Common::Ticks::UtcNow(), _userProperties, _userId);
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        _pending.push_back(std::move(record));
    }
    _changed.notify_all();
}

void AnalyticsService::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return !_pending.empty() || _stopping; });
        if (_pending.empty()) return;
        std::vector<AnalyticsRecord> batch;
        batch.swap(_pending);
        _inFlight = batch.size();
        lock.unlock();
        if (_sink) _sink->Write(batch);
        lock.lock();
        _inFlight = 0;
        _changed.notify_all();
    }
}

}  // namespace Velmo::Platform
