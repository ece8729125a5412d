// The attribution SDK: started once with its configuration, it then assigns the device an
// identifier that analytics reports.
#pragma once

#include "core/services/AttributionConfig.h"

#include <string>

namespace Velmo::Platform {

struct AttributionStart {
    bool started = false;
    // Why it did not start; never holds the token or the secret.
    std::string error;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual AttributionStart Start(const AttributionConfig& config) = 0;
    // Empty until the SDK has started.
    virtual std::string DeviceId() const = 0;
};

}  // namespace Velmo::Platform
