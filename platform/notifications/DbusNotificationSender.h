// Desktop notifications through the freedesktop notification service on the session bus. The
// D-Bus library is loaded when first needed, so the game runs where it is missing; a missing
// library, bus or service is logged once and the notifications are dropped.
#pragma once

#include "platform/notifications/IDesktopNotificationSender.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmo::Platform {

class DbusNotificationSender final : public IDesktopNotificationSender {
public:
    // How long a call may hold the main thread when the service does not answer.
    static constexpr std::chrono::milliseconds CallTimeout{500};

    DbusNotificationSender();
    ~DbusNotificationSender() override;
    DbusNotificationSender(const DbusNotificationSender&) = delete;
    DbusNotificationSender& operator=(const DbusNotificationSender&) = delete;

    void Send(std::string_view title, std::string_view body) override;
    // Shows a notification whose click is its default action, labelled `action`, which WaitForAction
    // hears; its identifier, or none when it was not shown.
    std::optional<unsigned> SendWithAction(std::string_view title, std::string_view body,
                                           std::string_view action);
    // Waits at most `timeout` for the player to click one of the notifications `ids` (true), or for
    // the service to close them all (false).
    bool WaitForAction(const std::vector<unsigned>& ids, std::chrono::milliseconds timeout);
    // The identifier the service gave the last notification; 0 before any was shown.
    unsigned LastNotificationId() const { return _lastId; }

private:
    struct Bus;

    std::optional<unsigned> Show(std::string_view title, std::string_view body, std::string_view action);
    // Logs why notifications cannot be shown, once per run.
    void Unavailable(const std::string& reason);

    std::unique_ptr<Bus> _bus;
    unsigned _lastId = 0;
    bool _reported = false;
};

}  // namespace Velmo::Platform
