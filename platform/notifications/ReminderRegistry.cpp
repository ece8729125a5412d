#include "platform/notifications/ReminderRegistry.h"

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/user/Ticks.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Velmo::Platform {

namespace {

using Common::Ticks;

constexpr double kTicksPerHour = 3600.0 * Ticks::PerSecond;

// Hours handed over by the game, as ticks from now; refuses what no clock can hold.
std::int64_t HoursFromNow(float hours, std::string_view what) {
    if (!std::isfinite(hours) || hours < 0 || hours > 24.0F * 366 * 100)
        throw std::invalid_argument(fmt::format("{} of {} hours is not a delay", what, hours));
    return Ticks::UtcNow() + static_cast<std::int64_t>(static_cast<double>(hours) * kTicksPerHour);
}

void SortByDue(std::vector<PendingReminder>& pending) {
    std::stable_sort(pending.begin(), pending.end(),
                     [](const PendingReminder& a, const PendingReminder& b) { return a.due < b.due; });
}

}  // namespace

ReminderRegistry::ReminderRegistry(Engine::ISettingsStore& store) : _store(store), _pending(Read(store)) {}

std::vector<PendingReminder> ReminderRegistry::Read(const Engine::ISettingsStore& store) {
    std::vector<PendingReminder> pending;
    if (!store.HasKey(StoreKey)) return pending;
    const auto json = nlohmann::json::parse(store.GetString(StoreKey), nullptr, false);
    if (!json.is_array()) {
        Engine::Log::Warning("The stored reminders are not a list; none are pending");
        return pending;
    }
    for (const auto& entry : json) {
        try {
            pending.push_back({entry.at("id").get<int>(), entry.at("due").get<std::int64_t>(),
                               entry.at("expires").get<std::int64_t>(), entry.at("text").get<std::string>()});
        } catch (const nlohmann::json::exception& error) {
            Engine::Log::Warning("A stored reminder is skipped: {}", error.what());
        }
    }
    SortByDue(pending);
    return pending;
}

void ReminderRegistry::Register(const std::string& text, float timing, float ttl, int id) {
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
    if (std::erase_if(_pending, [id](const PendingReminder& r) { return r.id == id; }) == 0) return;
    Store();
}

void ReminderRegistry::Store() {
    auto json = nlohmann::json::array();
    for (const auto& r : _pending)
        json.push_back({{"id", r.id}, {"due", r.due}, {"expires", r.expires}, {"text", r.text}});
    _store.SetString(StoreKey, json.dump());
    _store.Save();
    if (_changed) _changed();
}

}  // namespace Velmo::Platform
