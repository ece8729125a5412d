/*
 * Uploads events in batches from a disk queue, on a worker thread of its own. Write appends to the
 * queue and wakes Run, which posts the oldest records once usage is shared and no retry delay is
 * pending. A batch leaves the queue when the server acknowledges it or refuses it for good; other
 * failures keep it and lengthen the delay. One mutex guards the queue, the sharing choice and the
 * status, and is released during the transfer.
 */
#include "platform/analytics/HttpAnalyticsSink.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Velmo::Platform {

using Engine::Log;

namespace {

std::string BatchBody(const std::vector<AnalyticsRecord>& batch, const AnalyticsSharing& sharing) {
    std::string body = "{\"events\":[";
    for (std::size_t i = 0; i < batch.size(); ++i) {
        if (i > 0) body += ',';
        // Filters again at sending time, because a record may have been queued while identity was
        // still shared.
        body += sharing.ForUpload(batch[i]).ToJsonLine();
    }
    body += "]}";
    return body;
}

// An acknowledgement is a few bytes; a server that sends more is not one.
constexpr std::size_t MaxAnswerBytes = 64 * 1024;

HttpRequest UploadRequest(const AnalyticsHttpSettings& settings, std::string body) {
    HttpRequest request{.method = HttpRequest::Method::Post,
                        .url = settings.url,
                        .headers = {"Content-Type: application/json"},
                        .body = std::move(body),
                        .connectTimeout = settings.connectTimeout,
                        .totalTimeout = settings.totalTimeout,
                        .maxBodyBytes = MaxAnswerBytes};
    if (!settings.key.empty()) request.headers.push_back("Authorization: Bearer " + settings.key);
    return request;
}

// The server says the batch itself is wrong: sending it again cannot succeed.
bool IsUnacceptable(long status) {
    // Other failures, such as 500, leave the batch queued for a retry.
    return status == 400 || status == 413 || status == 422;
}

}  // namespace

HttpAnalyticsSink::HttpAnalyticsSink(const std::filesystem::path& folder, AnalyticsHttpSettings settings,
                                     const AnalyticsRetryClock& clock, AnalyticsSharing sharing)
    : _settings(std::move(settings)), _clock(clock), _queue(folder, _settings.maxQueued), _sharing(sharing) {
    // The queue may already hold records from an earlier run.
    _status.queued = _queue.Size();
    _worker = std::thread([this] { Run(); });
}

HttpAnalyticsSink::~HttpAnalyticsSink() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // Comes before the join because the worker may be in the middle of a transfer.
    _http.Stop();
    _changed.notify_all();
    _worker.join();
}

void HttpAnalyticsSink::Write(const std::vector<AnalyticsRecord>& records) {
    {
        std::lock_guard lock(_mutex);
        // The queue has no locking of its own, so the append and its disk write happen under the
        // mutex.
        _queue.Append(records);
        _status.queued = _queue.Size();
    }
    _changed.notify_all();
}

void HttpAnalyticsSink::Share(AnalyticsSharing sharing) {
    {
        std::lock_guard lock(_mutex);
        _sharing = sharing;
    }
    _changed.notify_all();
}

// Taking the mutex for a moment means the worker is either already waiting or has yet to check its
// conditions, so the notification is not lost between the two.
void HttpAnalyticsSink::Wake() {
    { std::lock_guard lock(_mutex); }
    _changed.notify_all();
}

void HttpAnalyticsSink::WaitFor(const std::function<bool(const Status&)>& done) {
    std::unique_lock lock(_mutex);
    // The predicate runs with the mutex held, so it must not call back into the sink.
    _changed.wait(lock, [&] { return done(_status); });
}

std::chrono::milliseconds HttpAnalyticsSink::RetryDelay() const {
    auto delay = _settings.firstRetry;
    // With a first delay of 1000 ms and a cap of 300000, failure 1 waits 1000, failure 3 waits
    // 4000 and failure 10 is cut from 512000 to 300000. Stopping at the cap also keeps the
    // doubling from overflowing.
    for (int i = 1; i < _failures && delay < _settings.maxRetry; ++i) delay *= 2;
    return std::min(delay, _settings.maxRetry);
}

void HttpAnalyticsSink::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (_queue.Empty() || !_sharing.usage) {
            _changed.wait(lock);
            continue;
        }
        if (_status.retryAt && _clock.Now() < *_status.retryAt) {
            // A notification can end this early, so the loop checks stopping, sharing and the
            // deadline afresh.
            _clock.WaitUntil(lock, _changed, *_status.retryAt);
            continue;
        }
        // At least one record even if the batch size is set to 0, as batch.back() below needs one.
        const auto batch = _queue.Front(std::max<std::size_t>(1, _settings.maxBatch));
        // Copied under the lock: a change made during the transfer applies from the next batch.
        const AnalyticsSharing sharing = _sharing;
        ++_status.attempts;
        lock.unlock();
        std::string failure;
        bool unacceptable = false;
        const bool taken = Upload(batch, sharing, failure, unacceptable);
        lock.lock();
        // A batch not taken stays in the disk queue; one the server took is still acknowledged
        // below, so that it is not sent again.
        if (_stopping && !taken) break;
        if (taken || unacceptable) {
            // By sequence number, not by count, because Write may append, and the bound may drop
            // old records, during the transfer.
            _queue.Acknowledge(batch.back().seq);
            (taken ? _status.sent : _status.rejected) += batch.size();
            _failures = 0;
            _status.retryAt.reset();
            if (unacceptable)
                Log::Error("Analytics: the server refused {0} events ({1}); they are dropped", batch.size(),
                           failure);
        } else {
            ++_failures;
            ++_status.failed;
            const auto delay = RetryDelay();
            _status.retryAt = _clock.Now() + delay;
            Log::Warning("Analytics: upload of {0} events failed ({1}); retry in {2} ms", batch.size(),
                         failure, delay.count());
        }
        _status.queued = _queue.Size();
        _changed.notify_all();
    }
}

bool HttpAnalyticsSink::Upload(const std::vector<AnalyticsRecord>& batch, const AnalyticsSharing& sharing,
                               std::string& failure, bool& unacceptable) {
    const HttpResponse result = _http.Run(UploadRequest(_settings, BatchBody(batch, sharing)));
    if (!result.completed) {
        failure = result.error;
        return false;
    }
    if (result.status < 200 || result.status > 299) {
        failure = fmt::format("status {}", result.status);
        unacceptable = IsUnacceptable(result.status);
        return false;
    }
    // With exceptions off, a malformed body gives a discarded value, which fails the object test
    // below.
    const auto answer = nlohmann::json::parse(result.body, nullptr, false);
    // The count must match exactly: 99 accepted out of 100 is a failure, and the whole batch is
    // sent again.
    const bool acknowledged = answer.is_object() && answer.contains("accepted") &&
                              answer["accepted"].is_number_unsigned() &&
                              answer["accepted"].get<std::uint64_t>() == batch.size();
    if (!acknowledged) failure = fmt::format("status {} without an acknowledgement", result.status);
    return acknowledged;
}

}  // namespace Velmo::Platform
