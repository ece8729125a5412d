// The sink the application configuration chooses ("analyticsSink", VELMO_ANALYTICS_SINK): the
// JSON lines file by default, the HTTP upload, the log, or none.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "platform/analytics/AnalyticsRetryClock.h"
#include "platform/analytics/IAnalyticsSink.h"

#include <filesystem>
#include <memory>

namespace Velmo::Platform {

struct AnalyticsSinkBuilder {
    // Null for "off". An unknown name or an "http" sink without a usable address falls back to
    // the file, with an error logged. `clock` must outlive the sink.
    static std::unique_ptr<IAnalyticsSink> Build(const Common::ApplicationConfig& config,
                                                 const std::filesystem::path& dataDir,
                                                 const AnalyticsRetryClock& clock);
};

}  // namespace Velmo::Platform
