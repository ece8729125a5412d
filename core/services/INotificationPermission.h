// The system's permission to show local notifications, asked once before the game scene loads.
#pragma once

namespace Velmo::Platform {

class INotificationPermission {
public:
    virtual ~INotificationPermission() = default;
    virtual void RequestPermission() = 0;
};

// The desktop build follows the reference platform, where notifications need no permission.
class NoNotificationPermission final : public INotificationPermission {
public:
    void RequestPermission() override {}
};

}  // namespace Velmo::Platform
