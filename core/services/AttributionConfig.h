// What the attribution SDK is started with. The token and the application secret are secrets:
// they reach the SDK and nothing else (no log, no screen, no file).
#pragma once

#include "core/config/Secret.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Velmo::Platform {

enum class AttributionLogLevel { Verbose, Info, Warning, Error, Suppress };

struct AttributionAppSecret {
    Common::Secret<std::int64_t> secretId;
    Common::Secret<std::int64_t> info1;
    Common::Secret<std::int64_t> info2;
    Common::Secret<std::int64_t> info3;
    Common::Secret<std::int64_t> info4;
};

struct AttributionConfig {
    static constexpr const char* EnvironmentProduction = "production";
    static constexpr const char* EnvironmentSandbox = "sandbox";

    Common::Secret<std::string> appToken;
    std::string environment = EnvironmentSandbox;
    // Suppress is honoured only when this is set; otherwise it reads as Info.
    bool allowSuppressLogLevel = false;
    std::optional<AttributionAppSecret> appSecret;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    bool sendInBackground = false;
    bool eventBufferingEnabled = false;
    bool launchDeferredDeeplink = true;
};

}  // namespace Velmo::Platform
