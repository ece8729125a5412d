#include "platform/notifications/DbusNotificationSender.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>

#ifdef VELMO_HAVE_SD_BUS
#include <dlfcn.h>
#include <systemd/sd-bus.h>
#endif

namespace Velmo::Platform {

namespace {

constexpr const char* kAppName = "Velmo";
// The icon the game installs, and its desktop entry: the desktop shows the notification as the
// game's, under its name and icon.
constexpr const char* kIconName = "velmo";
constexpr const char* kDesktopEntry = "app.velmo.puzzle";

}  // namespace

#ifdef VELMO_HAVE_SD_BUS

// The few calls of the library, looked up once; `bus` is opened on the first notification.
struct DbusNotificationSender::Bus {
    void* library = nullptr;
    decltype(&sd_bus_open_user) open = nullptr;
    decltype(&sd_bus_set_method_call_timeout) setTimeout = nullptr;
    decltype(&sd_bus_call_method) call = nullptr;
    decltype(&sd_bus_message_read) read = nullptr;
    decltype(&sd_bus_message_unref) unrefMessage = nullptr;
    decltype(&sd_bus_error_free) freeError = nullptr;
    decltype(&sd_bus_flush_close_unref) close = nullptr;
    sd_bus* bus = nullptr;

    ~Bus() {
        if (bus != nullptr) close(bus);
        if (library != nullptr) dlclose(library);
    }

    template <typename F>
    bool Find(F& function, const char* name) {
        function = reinterpret_cast<F>(dlsym(library, name));
        return function != nullptr;
    }

    // Empty when the bus is ready, else why not.
    std::string Open() {
        library = dlopen("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return fmt::format("the D-Bus library cannot be loaded ({})", dlerror());
        if (!Find(open, "sd_bus_open_user") || !Find(setTimeout, "sd_bus_set_method_call_timeout") ||
            !Find(call, "sd_bus_call_method") || !Find(read, "sd_bus_message_read") ||
            !Find(unrefMessage, "sd_bus_message_unref") || !Find(freeError, "sd_bus_error_free") ||
            !Find(close, "sd_bus_flush_close_unref"))
            return "the D-Bus library lacks the calls the game needs";
        if (const int error = open(&bus); error < 0) {
            bus = nullptr;
            return fmt::format("there is no session bus ({})", std::strerror(-error));
        }
        setTimeout(bus, std::chrono::duration_cast<std::chrono::microseconds>(CallTimeout).count());
        return {};
    }

    // Empty when the service took the notification, else why not.
    std::string Notify(const std::string& title, const std::string& body, unsigned& id) {
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        const int result =
            call(bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                 "org.freedesktop.Notifications", "Notify", &error, &reply, "susssasa{sv}i", kAppName, 0U,
                 kIconName, title.c_str(), body.c_str(), 0, 1, "desktop-entry", "s", kDesktopEntry, -1);
        std::string failure;
        if (result < 0) {
            failure = error.message != nullptr ? error.message : std::strerror(-result);
        } else {
            std::uint32_t shown = 0;
            if (read(reply, "u", &shown) >= 0) id = shown;
        }
        if (reply != nullptr) unrefMessage(reply);
        freeError(&error);
        return failure;
    }
};

DbusNotificationSender::DbusNotificationSender() = default;
DbusNotificationSender::~DbusNotificationSender() = default;

void DbusNotificationSender::Send(std::string_view title, std::string_view body) {
    if (!_bus) {
        _bus = std::make_unique<Bus>();
        if (auto reason = _bus->Open(); !reason.empty()) {
            Unavailable(reason);
            return;
        }
    }
    if (_bus->bus == nullptr) return;
    if (auto reason = _bus->Notify(std::string(title), std::string(body), _lastId); !reason.empty())
        Unavailable(fmt::format("the notification service did not take it ({})", reason));
}

#else

struct DbusNotificationSender::Bus {};

DbusNotificationSender::DbusNotificationSender() = default;
DbusNotificationSender::~DbusNotificationSender() = default;

void DbusNotificationSender::Send(std::string_view, std::string_view) {
    Unavailable("this build has no D-Bus support");
}

#endif

void DbusNotificationSender::Unavailable(const std::string& reason) {
    if (_reported) return;
    _reported = true;
    Engine::Log::Info("Desktop notifications are not shown: {}", reason);
}

}  // namespace Velmo::Platform
