// A private session bus and a notification service on it, for the tests of what the game shows on
// the desktop. Only where the build has D-Bus support.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Velmo::Testing {

inline constexpr const char* kDaemon = "/usr/bin/dbus-daemon";

// A session bus of this test alone; its address is the session bus of the process while it runs.
class PrivateBus {
public:
    PrivateBus() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        std::string session = "--session", noFork = "--nofork",
                    print = "--print-address=" + std::to_string(fds[1]);
        char* argv[] = {const_cast<char*>(kDaemon), session.data(), noFork.data(), print.data(), nullptr};
        if (posix_spawn(&_pid, kDaemon, &actions, nullptr, argv, environ) != 0) _pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // The daemon prints its address once it listens: reading it is waiting for it.
        char buffer[512];
        ssize_t size = 0;
        while (_pid != 0 && (size = read(fds[0], buffer, sizeof buffer)) > 0) {
            _address.append(buffer, static_cast<std::size_t>(size));
            if (_address.find('\n') != std::string::npos) break;
        }
        close(fds[0]);
        if (const auto end = _address.find('\n'); end != std::string::npos) _address.resize(end);
        if (const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS")) _previous = previous;
        if (!_address.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", _address.c_str(), 1);
    }
    ~PrivateBus() {
        if (_previous) {
            setenv("DBUS_SESSION_BUS_ADDRESS", _previous->c_str(), 1);
        } else {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
        if (_pid != 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    bool Ready() const { return !_address.empty(); }

private:
    pid_t _pid = 0;
    std::string _address;
    std::optional<std::string> _previous;
};

// A notification service on the session bus, served from its own thread; it records what it was
// asked to show and answers with identifiers from 7 up. Told to, it then answers each notification
// as the player would: a click on it, or its closing.
class FakeNotificationService {
public:
    enum class Answer { None, Click, Close };

    explicit FakeNotificationService(Answer answer = Answer::None) : _answer(answer) {
        if (sd_bus_open_user(&_bus) < 0) return;
        if (sd_bus_add_object_vtable(_bus, nullptr, "/org/freedesktop/Notifications",
                                     "org.freedesktop.Notifications", kVtable, this) < 0)
            return;
        if (sd_bus_request_name(_bus, "org.freedesktop.Notifications", 0) < 0) return;
        _thread = std::thread([this] {
            while (!_stop) {
                if (sd_bus_process(_bus, nullptr) > 0) continue;
                sd_bus_wait(_bus, 50'000);
            }
        });
    }
    ~FakeNotificationService() {
        _stop = true;
        if (_thread.joinable()) _thread.join();
        if (_bus != nullptr) sd_bus_flush_close_unref(_bus);
    }
    bool Ready() const { return _thread.joinable(); }
    // What the service was last asked to show: application, icon, summary, body, then the actions as
    // "actions=key,label,...", when there are any, then each hint as "name=value".
    std::vector<std::string> Shown() const {
        const std::lock_guard lock(_mutex);
        return _shown;
    }
    int Calls() const {
        const std::lock_guard lock(_mutex);
        return _calls;
    }

private:
    static int Notify(sd_bus_message* message, void* data, sd_bus_error*) {
        auto& self = *static_cast<FakeNotificationService*>(data);
        const char* app = nullptr;
        std::uint32_t replaces = 0;
        const char* icon = nullptr;
        const char* summary = nullptr;
        const char* body = nullptr;
        if (const int error = sd_bus_message_read(message, "susss", &app, &replaces, &icon, &summary, &body);
            error < 0)
            return error;
        std::vector<std::string> shown{app, icon, summary, body};
        if (const int error = ReadActions(message, shown); error < 0) return error;
        if (const int error = ReadHints(message, shown); error < 0) return error;
        std::uint32_t id = 0;
        {
            const std::lock_guard lock(self._mutex);
            self._shown = std::move(shown);
            id = 7U + static_cast<std::uint32_t>(self._calls++);
        }
        const int replied = sd_bus_reply_method_return(message, "u", id);
        if (replied < 0 || self._answer == Answer::None) return replied;
        return self._answer == Answer::Click
                   ? sd_bus_emit_signal(self._bus, "/org/freedesktop/Notifications",
                                        "org.freedesktop.Notifications", "ActionInvoked", "us", id, "default")
                   : sd_bus_emit_signal(self._bus, "/org/freedesktop/Notifications",
                                        "org.freedesktop.Notifications", "NotificationClosed", "uu", id, 2U);
    }
    static int ReadActions(sd_bus_message* message, std::vector<std::string>& shown) {
        std::string actions;
        int error = sd_bus_message_enter_container(message, 'a', "s");
        const char* action = nullptr;
        while (error >= 0 && (error = sd_bus_message_read(message, "s", &action)) > 0)
            actions += (actions.empty() ? "" : ",") + std::string(action);
        if (error < 0) return error;
        if (!actions.empty()) shown.push_back("actions=" + actions);
        return sd_bus_message_exit_container(message);
    }
    // Reads the hints whose values are text.
    static int ReadHints(sd_bus_message* message, std::vector<std::string>& shown) {
        int error = sd_bus_message_enter_container(message, 'a', "{sv}");
        if (error < 0) return error;
        while ((error = sd_bus_message_enter_container(message, 'e', "sv")) > 0) {
            const char* name = nullptr;
            const char* value = nullptr;
            if ((error = sd_bus_message_read(message, "s", &name)) < 0) return error;
            if (sd_bus_message_read(message, "v", "s", &value) >= 0) {
                shown.push_back(std::string(name) + "=" + value);
            } else if ((error = sd_bus_message_skip(message, "v")) < 0) {
                return error;
            }
            if ((error = sd_bus_message_exit_container(message)) < 0) return error;
        }
        return error < 0 ? error : sd_bus_message_exit_container(message);
    }
    static constexpr sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &FakeNotificationService::Notify,
                      SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END};

    Answer _answer;
    sd_bus* _bus = nullptr;
    mutable std::mutex _mutex;
    std::vector<std::string> _shown;
    int _calls = 0;
    std::thread _thread;
    std::atomic<bool> _stop{false};
};

}  // namespace Velmo::Testing
