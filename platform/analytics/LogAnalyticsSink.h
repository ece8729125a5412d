// The logging bridge: each event and property goes to the log, nothing is kept.
#pragma once

#include "platform/analytics/IAnalyticsSink.h"

namespace Velmo::Platform {

class LogAnalyticsSink final : public IAnalyticsSink {
public:
    void Write(const std::vector<AnalyticsRecord>& records) override;
};

}  // namespace Velmo::Platform
