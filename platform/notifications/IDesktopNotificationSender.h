// Shows a notification on the desktop, outside the game's window. Never fails loudly: a desktop
// without a notification service just shows nothing.
#pragma once

#include <string_view>

namespace Velmo::Platform {

class IDesktopNotificationSender {
public:
    virtual ~IDesktopNotificationSender() = default;
    virtual void Send(std::string_view title, std::string_view body) = 0;
};

}  // namespace Velmo::Platform
