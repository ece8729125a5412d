// Where the analytics service hands its records, on its own worker thread, in order.
#pragma once

#include "game/analytics/AnalyticsRecord.h"

#include <vector>

namespace Velmo::Platform {

using Common::Analytics::AnalyticsRecord;

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Write(const std::vector<AnalyticsRecord>& records) = 0;
};

}  // namespace Velmo::Platform
