// The device's local-notification service, as the game hands it reminders: "register" schedules
// one reminder under an identifier, "cancel" drops it. Both throw when the service refuses.
#pragma once

#include <string>

namespace Velmo::Platform {

class ILocalNotificationPlugin {
public:
    virtual ~ILocalNotificationPlugin() = default;
    // `text` is the Base64 form of the message; `timing` and `ttl` are hours from now.
    virtual void Register(const std::string& text, float timing, float ttl, int id) = 0;
    // Cancelling an identifier that is not registered does nothing.
    virtual void Cancel(int id) = 0;
};

}  // namespace Velmo::Platform
