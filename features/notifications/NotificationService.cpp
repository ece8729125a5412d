/*
 * Registers reminders with the device plugin and records each accepted identifier in a comma-ended
 * list in the player preferences. A full registration first cancels what that list names, then
 * adds the new reminders one by one and saves. The stored list links one run to the next, so it
 * must change in step with the plugin calls. Init must supply the plugin first.
 */
#include "features/notifications/NotificationService.h"

#include "core/rx/operators/Concat.h"
#include "core/rx/operators/DistinctUntilChanged.h"
#include "core/services/ILocalNotificationPlugin.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/log/Log.h"

#include <charconv>
#include <exception>
#include <string>

namespace Rx = Velmo::Common::Rx;

using Velmo::Common::PlayerPrefsStream;
using Velmo::Engine::Log;

namespace Notifications {

namespace {

// The whole piece must be a number: "100" gives 100, while "", "12x" and an overflowing value give
// nothing.
std::optional<int> ParseId(std::string_view piece) {
    int id = 0;
    const auto* end = piece.data() + piece.size();
    const auto [last, error] = std::from_chars(piece.data(), end, id);
    if (error != std::errc{} || last != end) return std::nullopt;
    return id;
}

}  // namespace

Rx::Observable<bool> NotificationService::NotificationEnabledStream() const {
    // The initial true comes before the repeat filter, so a first pushed true is dropped as a
    // repeat.
    return Rx::From(_enabled.AsObservable() | Rx::StartWith(true) | Rx::DistinctUntilChanged());
}

void NotificationService::Init(Velmo::Platform::ILocalNotificationPlugin& plugin) {
    _plugin = &plugin;
}

void NotificationService::RegisterLocalNotification(const std::vector<LocalNotificationSchedule>& schedules,
                                                    const std::optional<LocalNotificationSchedule>& daily) {
    // Must come first: run later, it would cancel the reminders just registered.
    ClearLocalNotifications();
    for (const auto& schedule : schedules) RegisterLocalNotification(schedule);
    if (daily) RegisterLocalNotification(*daily);
    PlayerPrefsStream::GetInstance().Store().Save();
}

void NotificationService::RegisterLocalNotification(const LocalNotificationSchedule& schedule) {
    try {
        _plugin->Register(schedule.text, schedule.timing, schedule.ttl, schedule.id);
        auto& store = PlayerPrefsStream::GetInstance().Store();
        // Written only after Register returns. With "7," stored, identifier 100 makes it "7,100,".
        store.SetString(PlayerPrefsSaveKey,
                        store.GetString(PlayerPrefsSaveKey) + std::to_string(schedule.id) + ",");
    } catch (const std::exception& failure) {
        Log::Error("LocalNotificationPlugin.RegisterLocalNotification failed with {0}", failure.what());
    }
}

void NotificationService::ClearLocalNotifications() {
    Log::Info("ClearLocalNotifications");
    auto& store = PlayerPrefsStream::GetInstance().Store();
    if (!store.HasKey(PlayerPrefsSaveKey)) return;
    // `rest` is a view into this copy, which must live through the loop.
    const std::string sent = store.GetString(PlayerPrefsSaveKey);
    std::string_view rest = sent;
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const auto piece = rest.substr(0, comma);
        // Pieces that are not numbers are skipped. For "7,100," this cancels 7, then 100, and the
        // last comma leaves `rest` empty, ending the loop.
        if (const auto id = ParseId(piece)) _plugin->Cancel(*id);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    // Reached only when no Cancel threw, which is what keeps the list for another try.
    store.DeleteKey(PlayerPrefsSaveKey);
    store.Save();
}

}  // namespace Notifications
