#include "platform/notifications/SystemdReminderTimer.h"

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/user/Ticks.h"
#include "platform/notifications/ChildProcess.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace Velmo::Platform {

namespace {

using Common::Ticks;

// What the delivery and the game it starts need of this session: its display, its bus, and the
// folders the data folder and the assets were found from; the user manager may lack them.
constexpr const char* kPassedEnvironment[] = {
    "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "XDG_DATA_HOME", "VELMO_ASSETS"};

// FNV-1a: a stable, short name for a folder, of letters the unit name takes as they are.
std::uint64_t FolderHash(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::int64_t WallSecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

SystemdReminderTimer::SystemdReminderTimer(Engine::ISettingsStore& store,
                                           const std::filesystem::path& dataDir,
                                           std::vector<std::string> deliverCommand)
    : _store(store), _dataDir(dataDir), _deliverCommand(std::move(deliverCommand)) {}

std::string SystemdReminderTimer::UnitName(const std::filesystem::path& dataDir, std::int64_t dueSeconds) {
    return fmt::format("velmo-reminders-{:016x}-{}", FolderHash(dataDir.string()), dueSeconds);
}

std::string SystemdReminderTimer::CalendarTime(std::int64_t seconds) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

void SystemdReminderTimer::Arm(std::optional<std::int64_t> due) {
    if (_unavailable) return;
    if (!due) {
        Disarm();
        return;
    }
    // Whole seconds, never in the past: a calendar time gone by would never elapse.
    const std::int64_t seconds =
        std::max((*due - Ticks::UnixEpoch + Ticks::PerSecond - 1) / Ticks::PerSecond, WallSecondsNow() + 1);
    const std::string unit = UnitName(_dataDir, seconds);
    if (unit == _armed) return;
    Disarm();
    if (!Create(unit, seconds)) return;
    _armed = unit;
    _store.SetString(StoreKey, unit);
    _store.Save();
}

void SystemdReminderTimer::Disarm() {
    _armed.clear();
    if (!_store.HasKey(StoreKey)) return;
    const std::string unit = _store.GetString(StoreKey);
    _store.DeleteKey(StoreKey);
    _store.Save();
    // A timer that already elapsed, or went with the session, is no longer there: that is fine.
    std::string error;
    if (!ChildProcess::Run({"systemctl", "--user", "--quiet", "stop", unit + ".timer"}, error))
        Unavailable(error);
}

bool SystemdReminderTimer::Create(const std::string& unit, std::int64_t seconds) {
    std::vector<std::string> argv{"systemd-run", "--user", "--quiet", "--collect", "--unit=" + unit,
                                  "--on-calendar=" + CalendarTime(seconds), "--timer-property=AccuracySec=1s",
                                  "--timer-property=RemainAfterElapse=no",
                                  // The game a reminder's "Play" starts outlives the delivery.
                                  "--property=KillMode=process"};
    for (const char* name : kPassedEnvironment)
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0')
            argv.push_back(fmt::format("--setenv={}={}", name, value));
    argv.push_back("--");
    argv.insert(argv.end(), _deliverCommand.begin(), _deliverCommand.end());
    std::string error;
    const auto code = ChildProcess::Run(argv, error);
    if (code && *code == 0) {
        Engine::Log::Info("Reminders: the timer {} runs at {}", unit, CalendarTime(seconds));
        return true;
    }
    Unavailable(code ? fmt::format("systemd-run exited with {}", *code) : error);
    return false;
}

void SystemdReminderTimer::Unavailable(const std::string& reason) {
    if (_unavailable) return;
    _unavailable = true;
    Engine::Log::Info(
        "Reminders are not delivered while the game is closed (no user manager: {}); they "
        "show when it starts",
        reason);
}

}  // namespace Velmo::Platform
