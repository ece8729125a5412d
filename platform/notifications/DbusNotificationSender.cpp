/*
 * Calls the freedesktop notification service through sd-bus functions looked up at run time, and
 * turns the service's signals into an answer to whether a notification was clicked. Show opens the
 * connection on first use, subscribes to the signals when an action is given, then sends.
 * WaitForAction pumps the same connection, whose handlers fill the lists of clicked and closed
 * identifiers it compares with its own, so it hears something only after a SendWithAction on the
 * same object. Built without sd-bus, the methods show nothing and return at once.
 */
#include "platform/notifications/DbusNotificationSender.h"

#include "engine/log/Log.h"

#include <fmt/format.h>

#include <algorithm>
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
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// The action a click on the notification itself invokes.
constexpr const char* kDefaultAction = "default";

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
    decltype(&sd_bus_match_signal) matchSignal = nullptr;
    decltype(&sd_bus_process) process = nullptr;
    decltype(&sd_bus_wait) wait = nullptr;
    sd_bus* bus = nullptr;
    bool listening = false;
    // What the service said of the notifications since the game listened: clicked, closed.
    std::vector<unsigned> invoked;
    std::vector<unsigned> closed;

    // Closing comes first because `close` points into the library. Open looks up every function
    // before it opens the bus, so a non-null `bus` implies a usable `close`.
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
            !Find(close, "sd_bus_flush_close_unref") || !Find(matchSignal, "sd_bus_match_signal") ||
            !Find(process, "sd_bus_process") || !Find(wait, "sd_bus_wait"))
            return "the D-Bus library lacks the calls the game needs";
        // sd-bus reports failure as a negative errno, hence the sign change for strerror. `bus` is
        // null then, which is how later calls of Show recognise the failed opening.
        if (const int error = open(&bus); error < 0) {
            bus = nullptr;
            return fmt::format("there is no session bus ({})", std::strerror(-error));
        }
        // The library counts in microseconds: 500 ms becomes 500000.
        setTimeout(bus, std::chrono::duration_cast<std::chrono::microseconds>(CallTimeout).count());
        return {};
    }

    // Hears the service's answers to clicks and closings from now on; empty when it does, else why not.
    // Only where they are awaited: unread signals would pile up on the connection.
    std::string Listen() {
        if (listening) return {};
        // The handlers receive `this`, which stays valid because the Bus lives on the heap and
        // closes its connection when destroyed. With no slot asked for, the matches last as long
        // as the connection.
        for (const auto& [member, handler] :
             {std::pair{"ActionInvoked", &Bus::OnInvoked}, std::pair{"NotificationClosed", &Bus::OnClosed}})
            if (const int error =
                    matchSignal(bus, nullptr, kService, kPath, kInterface, member, handler, this);
                error < 0)
                return fmt::format("the game cannot hear the notification service ({})",
                                   std::strerror(-error));
        listening = true;
        return {};
    }

    static int OnInvoked(sd_bus_message* message, void* data, sd_bus_error*) {
        auto& self = *static_cast<Bus*>(data);
        std::uint32_t id = 0;
        const char* action = nullptr;
        // `action` points into the message, so it is compared here and not kept.
        if (self.read(message, "us", &id, &action) >= 0 && std::strcmp(action, kDefaultAction) == 0)
            self.invoked.push_back(id);
        return 0;
    }

    static int OnClosed(sd_bus_message* message, void* data, sd_bus_error*) {
        auto& self = *static_cast<Bus*>(data);
        std::uint32_t id = 0;
        std::uint32_t reason = 0;
        if (self.read(message, "uu", &id, &reason) >= 0) self.closed.push_back(id);
        return 0;
    }

    // Empty when the service took the notification, else why not. With an `action`, a click on the
    // notification is its default action, labelled so.
    std::string Notify(const std::string& title, const std::string& body, const std::string& action,
                       unsigned& id) {
        // The arguments follow the signature: 0 as the identifier replaces no earlier
        // notification, the actions are an array preceded by its length (0, or 2 for one key and
        // its label), the hints are a dictionary of 1 entry whose variant holds a string, and -1
        // leaves the display time to the service. Counts and types must match the signature, as
        // the compiler does not check them.
        sd_bus_error error = SD_BUS_ERROR_NULL;
        sd_bus_message* reply = nullptr;
        const int result =
            action.empty() ? call(bus, kService, kPath, kInterface, "Notify", &error, &reply, "susssasa{sv}i",
                                  kAppName, 0U, kIconName, title.c_str(), body.c_str(), 0, 1, "desktop-entry",
                                  "s", kDesktopEntry, -1)
                           : call(bus, kService, kPath, kInterface, "Notify", &error, &reply, "susssasa{sv}i",
                                  kAppName, 0U, kIconName, title.c_str(), body.c_str(), 2, kDefaultAction,
                                  action.c_str(), 1, "desktop-entry", "s", kDesktopEntry, -1);
        std::string failure;
        if (result < 0) {
            // The text is copied before freeError releases it; without a message, the errno
            // describes the failure.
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

// Defined here, where Bus is complete: the unique_ptr has to be able to destroy it.
DbusNotificationSender::DbusNotificationSender() = default;
DbusNotificationSender::~DbusNotificationSender() = default;

void DbusNotificationSender::Send(std::string_view title, std::string_view body) {
    Show(title, body, {});
}

std::optional<unsigned> DbusNotificationSender::SendWithAction(std::string_view title, std::string_view body,
                                                               std::string_view action) {
    return Show(title, body, action);
}

std::optional<unsigned> DbusNotificationSender::Show(std::string_view title, std::string_view body,
                                                     std::string_view action) {
    // `_bus` is kept even when opening fails, so the library and the bus are tried once per
    // sender; later calls end at the null check below.
    if (!_bus) {
        _bus = std::make_unique<Bus>();
        if (auto reason = _bus->Open(); !reason.empty()) {
            Unavailable(reason);
            return std::nullopt;
        }
    }
    if (_bus->bus == nullptr) return std::nullopt;
    if (!action.empty()) {
        // Subscribed before the notification is sent, so that even an immediate click is heard.
        if (auto reason = _bus->Listen(); !reason.empty()) {
            Unavailable(reason);
            return std::nullopt;
        }
    }
    // The views need not end in a null character, which the C calls require, hence the copies.
    // Unlike a failed opening, a refusal here leaves the connection in place, and the next
    // notification is tried again.
    if (auto reason = _bus->Notify(std::string(title), std::string(body), std::string(action), _lastId);
        !reason.empty()) {
        Unavailable(fmt::format("the notification service did not take it ({})", reason));
        return std::nullopt;
    }
    return _lastId;
}

bool DbusNotificationSender::WaitForAction(const std::vector<unsigned>& ids,
                                           std::chrono::milliseconds timeout) {
    if (!_bus || _bus->bus == nullptr || !_bus->listening || ids.empty()) return false;
    const auto among = [&ids](const std::vector<unsigned>& heard) {
        // Counts identifiers of `ids` rather than signals, so a repeated closing counts once: with
        // ids {4, 7} and closed {4, 4} the result is 1, and the wait goes on for 7.
        return std::ranges::count_if(ids,
                                     [&heard](unsigned id) { return std::ranges::count(heard, id) > 0; });
    };
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Clicks are looked at before closings, because a service may close a notification as it
        // is clicked, and that must still count as a click.
        if (among(_bus->invoked) > 0) return true;
        if (among(_bus->closed) == static_cast<std::ptrdiff_t>(ids.size())) return false;
        // One call handles at most one message. A positive result means there may be more, so the
        // lists are checked again before sleeping.
        const int processed = _bus->process(_bus->bus, nullptr);
        if (processed < 0) return false;
        if (processed > 0) continue;
        const auto left = deadline - std::chrono::steady_clock::now();
        // Must precede the conversion below, where a negative rest would become a huge unsigned
        // wait.
        if (left <= std::chrono::steady_clock::duration::zero()) return false;
        if (_bus->wait(_bus->bus, static_cast<std::uint64_t>(
                                      std::chrono::duration_cast<std::chrono::microseconds>(left).count())) <
            0)
            return false;
    }
}

#else

// Empty but complete, for the same unique_ptr; `_bus` stays null in this build.
struct DbusNotificationSender::Bus {};

DbusNotificationSender::DbusNotificationSender() = default;
DbusNotificationSender::~DbusNotificationSender() = default;

void DbusNotificationSender::Send(std::string_view title, std::string_view body) {
    Show(title, body, {});
}

std::optional<unsigned> DbusNotificationSender::SendWithAction(std::string_view title, std::string_view body,
                                                               std::string_view action) {
    return Show(title, body, action);
}

std::optional<unsigned> DbusNotificationSender::Show(std::string_view, std::string_view, std::string_view) {
    Unavailable("this build has no D-Bus support");
    return std::nullopt;
}

bool DbusNotificationSender::WaitForAction(const std::vector<unsigned>&, std::chrono::milliseconds) {
    return false;
}

#endif

void DbusNotificationSender::Unavailable(const std::string& reason) {
    if (_reported) return;
    _reported = true;
    Engine::Log::Info("Desktop notifications are not shown: {}", reason);
}

}  // namespace Velmo::Platform
