/*
 * Buffers telemetry events in memory and writes them out on one worker thread. LogEvent stamps a
 * record, puts the full one in the local buffer and, while usage is shared, a filtered copy in the
 * upload buffer; Run swaps both out and writes them with the mutex released. The sharing choice,
 * the buffers and the stop flag are guarded by that mutex.
 */
#include "platform/analytics/AnalyticsService.h"

#include "engine/log/Log.h"
#include "game/user/Ticks.h"

namespace Velmo::Platform {

using Engine::Log;

AnalyticsService::~AnalyticsService() {
    Stop();
}

void AnalyticsService::Attach(std::unique_ptr<IAnalyticsSink> sink,
                              std::unique_ptr<IAnalyticsUpload> upload) {
    std::lock_guard lock(_mutex);
    // The stop flag is tested as well because a joined worker is no longer joinable, and a stopped
    // service must not start another.
    if (_worker.joinable() || _stopping) return;
    _sink = std::move(sink);
    _upload = std::move(upload);
    // Hands over choices made before there was an upload to receive them.
    if (_upload) _upload->Share(_sharing);
    _worker = std::thread([this] { Run(); });
}

void AnalyticsService::ShareUsage(bool share) {
    std::lock_guard lock(_mutex);
    _sharing.usage = share;
    if (_upload) _upload->Share(_sharing);
}

void AnalyticsService::ShareIdentity(bool share) {
    std::lock_guard lock(_mutex);
    _sharing.identity = share;
    if (_upload) _upload->Share(_sharing);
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
    // Empty buffers are not enough: the worker may have swapped the records out and still be
    // writing them, which the in-flight count shows.
    _changed.wait(
        lock, [this] { return (_pending.empty() && _pendingUpload.empty() && _inFlight == 0) || _stopping; });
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
    // Built before the lock is taken: the id and properties are not guarded by it, so their
    // setters belong on the thread that logs.
    AnalyticsRecord record = AnalyticsRecord::Of(event, event.utcTicks.value_or(Common::Ticks::UtcNow()),
                                                 _userProperties, _userId);
    {
        std::lock_guard lock(_mutex);
        if (_stopping) return;
        // Must precede the next push, which moves the record away.
        if (_sharing.usage) _pendingUpload.push_back(_sharing.ForUpload(record));
        _pending.push_back(std::move(record));
    }
    _changed.notify_all();
}

void AnalyticsService::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return !_pending.empty() || !_pendingUpload.empty() || _stopping; });
        // The flag is not tested here, so a stop with records still buffered writes them first and
        // returns on the next pass.
        if (_pending.empty() && _pendingUpload.empty()) return;
        std::vector<AnalyticsRecord> batch;
        std::vector<AnalyticsRecord> upload;
        batch.swap(_pending);
        upload.swap(_pendingUpload);
        _inFlight = batch.size() + upload.size();
        lock.unlock();
        if (_sink && !batch.empty()) _sink->Write(batch);
        if (_upload && !upload.empty()) _upload->Write(upload);
        lock.lock();
        _inFlight = 0;
        _changed.notify_all();
    }
}

}  // namespace Velmo::Platform
