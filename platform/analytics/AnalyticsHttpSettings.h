// Where and how the HTTP sink uploads: the address and key (never logged), timeouts, batch size,
// the queue's bound and the retry pacing.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace Velmo::Platform {

struct AnalyticsHttpSettings {
    // http:// or https:// address that takes a POST of {"events": [...]} and answers
    // {"accepted": N} with N the number of events it took.
    std::string url;
    // Sent as a bearer token when set.
    std::string key;
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{15000};
    std::size_t maxBatch = 100;
    std::size_t maxQueued = 10000;
    std::chrono::milliseconds firstRetry{1000};
    std::chrono::milliseconds maxRetry{300000};
};

}  // namespace Velmo::Platform
