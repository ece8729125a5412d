// The time the HTTP sink's retries are paced by, and how its worker waits for it; tests replace
// it with a clock they advance.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Velmo::Platform {

class AnalyticsRetryClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~AnalyticsRetryClock() = default;
    virtual TimePoint Now() const = 0;
    // Waits on `changed` until `deadline` or a notification, whichever comes first.
    virtual void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                           TimePoint deadline) const = 0;
};

class SteadyRetryClock final : public AnalyticsRetryClock {
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
    void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& changed,
                   TimePoint deadline) const override {
        changed.wait_until(lock, deadline);
    }
};

}  // namespace Velmo::Platform
