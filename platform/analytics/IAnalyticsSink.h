// Where the analytics service hands its records, on its own worker thread, in order.
#pragma once

#include "platform/analytics/AnalyticsRecord.h"

#include <vector>

namespace Velmo::Platform {

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Write(const std::vector<AnalyticsRecord>& records) = 0;
};

}  // namespace Velmo::Platform
