// The sinks the application configuration chooses ("analyticsSink", VELMO_ANALYTICS_SINK): the
// JSON lines file by default, the file and the HTTP upload, the log, or none.
#pragma once

#include "core/config/ApplicationConfig.h"
#include "platform/analytics/AnalyticsRetryClock.h"
#include "platform/analytics/IAnalyticsUpload.h"

#include <filesystem>
#include <memory>

namespace Velmo::Platform {

struct AnalyticsSinks {
    // What stays on the machine; null for "off".
    std::unique_ptr<IAnalyticsSink> local;
    // What leaves it; set for "http" alone, which sends nothing until told what the player shares.
    std::unique_ptr<IAnalyticsUpload> upload;
};

struct AnalyticsSinkBuilder {
    // An unknown name or an "http" sink without a usable address falls back to the file alone,
    // with an error logged. `clock` must outlive the sinks.
    static AnalyticsSinks Build(const Common::ApplicationConfig& config, const std::filesystem::path& dataDir,
                                const AnalyticsRetryClock& clock);
};

}  // namespace Velmo::Platform
