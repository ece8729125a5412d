// The analytics service's user properties: named texts kept on the player's profile.
#pragma once

#include <string_view>

namespace Velmo::Platform {

class IAnalyticsUserProperties {
public:
    virtual ~IAnalyticsUserProperties() = default;
    virtual void SetUserProperty(std::string_view key, std::string_view value) = 0;
};

}  // namespace Velmo::Platform
