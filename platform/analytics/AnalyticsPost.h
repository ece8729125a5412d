// One blocking HTTP(S) POST of a JSON body, with verified certificates and timeouts; another
// thread can abort it.
#pragma once

#include "platform/analytics/AnalyticsHttpSettings.h"

#include <atomic>
#include <string>

namespace Velmo::Platform {

struct AnalyticsPostResult {
    // False when no whole response arrived; `error` then says why, without the address.
    bool completed = false;
    long status = 0;
    std::string body;
    std::string error;
};

class AnalyticsPost {
public:
    AnalyticsPost();
    AnalyticsPostResult Run(const AnalyticsHttpSettings& settings, const std::string& body);
    // Any thread: ends the running transfer and refuses later ones.
    void Abort() { _aborted = true; }

private:
    std::atomic<bool> _aborted{false};
};

}  // namespace Velmo::Platform
