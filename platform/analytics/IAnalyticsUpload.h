// A sink that sends the records off the machine: told what the player shares, it holds back or
// strips what it has not yet sent accordingly. Thread-safe.
#pragma once

#include "platform/analytics/AnalyticsSharing.h"
#include "platform/analytics/IAnalyticsSink.h"

namespace Velmo::Platform {

class IAnalyticsUpload : public IAnalyticsSink {
public:
    virtual void Share(AnalyticsSharing sharing) = 0;
};

}  // namespace Velmo::Platform
