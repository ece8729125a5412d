// The game scene's reminder bindings. The device's notification service comes from the platform
// (`ILocalNotificationPlugin`), the daily-bonus state from its own installer when bound.
#pragma once

#include "core/di/IInstaller.h"

namespace Velmo::Platform {
class ILocalNotificationPlugin;
}

namespace Notifications {

class LocalNotificationInstaller final : public Velmo::Common::DI::IInstaller {
public:
    explicit LocalNotificationInstaller(Velmo::Platform::ILocalNotificationPlugin& plugin)
        : _plugin(plugin) {}

    void InstallBindings(Velmo::Common::DI::Container& container) override;

private:
    Velmo::Platform::ILocalNotificationPlugin& _plugin;
};

}  // namespace Notifications
