/*
 * Holds the reminders in memory, ordered by due time, and mirrors them to the settings store as a
 * JSON array. The constructor loads them through Read, which checks the entries one by one.
 * Register and Remove change the list and end in Store, which saves it and then calls the
 * listener. Delays in hours become absolute UTC ticks on the way in.
 */
#include "platform/notifications/ReminderRegistry.h"

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/user/Ticks.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace Velmo::Platform {

namespace {

using Common::Ticks;

constexpr double kTicksPerHour = 3600.0 * Ticks::PerSecond;

// A century: longer than any reminder, short enough for every clock.
constexpr float kLongestHours = 24.0F * 366 * 100;

// Hours handed over by the game, as ticks from now; refuses what no clock can hold.
std::int64_t HoursFromNow(float hours, std::string_view what) {
    // The range is checked before the cast below, since converting a floating-point value that
    // does not fit the integer type is undefined. The upper bound is 24 * 366 * 100 = 878400
    // hours.
    if (!std::isfinite(hours) || hours < 0 || hours > kLongestHours)
        throw std::invalid_argument(fmt::format("{} of {} hours is not a delay", what, hours));
    // A delay of 0.5 hours adds 1800 times Ticks::PerSecond to the current time.
    return Ticks::UtcNow() + static_cast<std::int64_t>(static_cast<double>(hours) * kTicksPerHour);
}

// 9999-12-31 23:59:59.9999999, the last tick any clock of the game writes.
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;

std::int64_t ReadTicks(const nlohmann::json& entry, const char* key) {
    const auto& value = entry.at(key);
    if (!value.is_number_integer()) throw std::invalid_argument(fmt::format("{} is not a whole number", key));
    const auto ticks = value.get<std::int64_t>();
    // A value above the signed range would wrap when read as int64, so unsigned numbers are also
    // compared in their own type.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(kLastTick))
        throw std::invalid_argument(fmt::format("{} is past any date", key));
    if (ticks < 0 || ticks > kLastTick) throw std::invalid_argument(fmt::format("{} is not a date", key));
    return ticks;
}

int ReadId(const nlohmann::json& entry) {
    const auto& value = entry.at("id");
    // The last test is needed for huge unsigned numbers: 18446744073709551615 reads as -1 when
    // signed and would pass the first two range checks.
    if (!value.is_number_integer() || value.get<std::int64_t>() < std::numeric_limits<int>::min() ||
        value.get<std::int64_t>() > std::numeric_limits<int>::max() ||
        (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<int>::max()))
        throw std::invalid_argument("id is not an identifier");
    return value.get<int>();
}

// The sort is stable, so reminders due at the same tick keep their order in the list.
void SortByDue(std::vector<PendingReminder>& pending) {
    std::stable_sort(pending.begin(), pending.end(),
                     [](const PendingReminder& a, const PendingReminder& b) { return a.due < b.due; });
}

}  // namespace

ReminderRegistry::ReminderRegistry(Engine::ISettingsStore& store) : _store(store), _pending(Read(store)) {}

std::vector<PendingReminder> ReminderRegistry::Read(const Engine::ISettingsStore& store) {
    std::vector<PendingReminder> pending;
    if (!store.HasKey(StoreKey)) return pending;
    // With exceptions turned off by the last argument, broken text gives a discarded value, which
    // is not an array and so takes the warning path.
    const auto json = nlohmann::json::parse(store.GetString(StoreKey), nullptr, false);
    if (!json.is_array()) {
        Engine::Log::Warning("The stored reminders are not a list; none are pending");
        return pending;
    }
    for (const auto& entry : json) {
        // A missing key, a wrong type and a refused number all throw, and the try inside the loop
        // limits the loss to that entry.
        try {
            if (!entry.is_object()) throw std::invalid_argument("not a reminder");
            pending.push_back({ReadId(entry), ReadTicks(entry, "due"), ReadTicks(entry, "expires"),
                               entry.at("text").get<std::string>()});
        } catch (const std::exception& error) {
            Engine::Log::Warning("A stored reminder is skipped: {}", error.what());
        }
    }
    // The order in the store is not relied on; sorting here gives Pending its earliest-first
    // order.
    SortByDue(pending);
    return pending;
}

void ReminderRegistry::Register(const std::string& text, float timing, float ttl, int id) {
    // Built before the erase, so that a refused timing or lifetime throws while the old reminder
    // with this identifier is still in place.
    PendingReminder reminder{id, HoursFromNow(timing, "a timing"), HoursFromNow(ttl, "a lifetime"), text};
    std::erase_if(_pending, [id](const PendingReminder& r) { return r.id == id; });
    _pending.push_back(std::move(reminder));
    SortByDue(_pending);
    Store();
}

void ReminderRegistry::Cancel(int id) {
    Remove(id);
}

void ReminderRegistry::Remove(int id) {
    // An unknown identifier changes nothing, so there is no save and no call to the listener.
    if (std::erase_if(_pending, [id](const PendingReminder& r) { return r.id == id; }) == 0) return;
    Store();
}

void ReminderRegistry::Store() {
    auto json = nlohmann::json::array();
    for (const auto& r : _pending)
        json.push_back({{"id", r.id}, {"due", r.due}, {"expires", r.expires}, {"text", r.text}});
    _store.SetString(StoreKey, json.dump());
    _store.Save();
    // Called last, when the list and the store agree, because the listener may read Pending at
    // once.
    if (_changed) _changed();
}

}  // namespace Velmo::Platform
