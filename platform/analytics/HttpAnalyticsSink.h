// Uploads the records in batches to an HTTP address from its own worker thread. Every record
// goes through the disk queue first, so events survive a network that is down and a process that
// is killed; a batch leaves the queue only when the server acknowledges it. Failures are retried
// with a doubling delay; a batch the server declares unacceptable is dropped with a logged count.
// What the player shares is applied as each batch leaves: while usage is not shared nothing is
// sent (the queue waits), and without identity every record goes without its identifiers.
#pragma once

#include "platform/analytics/AnalyticsDiskQueue.h"
#include "platform/analytics/AnalyticsHttpSettings.h"
#include "platform/analytics/AnalyticsRetryClock.h"
#include "platform/analytics/IAnalyticsUpload.h"
#include "platform/http/CurlHttpClient.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace Velmo::Platform {

class HttpAnalyticsSink final : public IAnalyticsUpload {
public:
    struct Status {
        std::uint64_t attempts = 0;
        // Uploads that failed and wait for a retry.
        std::uint64_t failed = 0;
        std::uint64_t sent = 0;
        std::uint64_t rejected = 0;
        std::size_t queued = 0;
        // Set while a failed upload waits for its retry.
        std::optional<AnalyticsRetryClock::TimePoint> retryAt;
    };

    // `clock` must outlive the sink. `sharing`: what it may send until told otherwise.
    HttpAnalyticsSink(const std::filesystem::path& folder, AnalyticsHttpSettings settings,
                      const AnalyticsRetryClock& clock,
                      AnalyticsSharing sharing = AnalyticsSharing::Everything());
    ~HttpAnalyticsSink() override;
    HttpAnalyticsSink(const HttpAnalyticsSink&) = delete;
    HttpAnalyticsSink& operator=(const HttpAnalyticsSink&) = delete;

    // Durable in the queue before it returns.
    void Write(const std::vector<AnalyticsRecord>& records) override;
    void Share(AnalyticsSharing sharing) override;

    // Wakes the worker to look at the clock again.
    void Wake();
    // Blocks until `done` holds for the status.
    void WaitFor(const std::function<bool(const Status&)>& done);

private:
    void Run();
    // True when the server took the batch.
    bool Upload(const std::vector<AnalyticsRecord>& batch, const AnalyticsSharing& sharing,
                std::string& failure, bool& unacceptable);
    std::chrono::milliseconds RetryDelay() const;

    AnalyticsHttpSettings _settings;
    const AnalyticsRetryClock& _clock;
    CurlHttpClient _http;

    std::mutex _mutex;
    std::condition_variable _changed;
    AnalyticsDiskQueue _queue;
    Status _status;
    AnalyticsSharing _sharing;
    int _failures = 0;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace Velmo::Platform
