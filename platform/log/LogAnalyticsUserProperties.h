// Stands in for the analytics bridge until it exists: logs each property as the logging bridge does.
#pragma once

#include "core/services/IAnalyticsUserProperties.h"
#include "engine/log/Log.h"

namespace Velmo::Platform {

class LogAnalyticsUserProperties final : public IAnalyticsUserProperties {
public:
    void SetUserProperty(std::string_view key, std::string_view value) override {
        Engine::Log::Info("SetUserProperty({0}, {1})", key, value);
    }
};

}  // namespace Velmo::Platform
