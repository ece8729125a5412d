// The desktop's notification service as the game registers with it: the reminders are kept in
// the settings store (identifier, due time, expiry, text), so they survive a restart, until they
// are cancelled or delivered. Registering an identifier again replaces its reminder.
#pragma once

#include "core/services/ILocalNotificationPlugin.h"
#include "platform/notifications/PendingReminder.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Velmo::Engine {
class ISettingsStore;
}

namespace Velmo::Platform {

class ReminderRegistry final : public ILocalNotificationPlugin {
public:
    static constexpr std::string_view StoreKey = "DesktopReminders";

    // `store` must outlive the registry. A stored list that cannot be read is logged and its
    // readable entries are kept.
    explicit ReminderRegistry(Engine::ISettingsStore& store);

    // Due `timing` hours from now on the game's clock; shown no later than `ttl` hours from now.
    void Register(const std::string& text, float timing, float ttl, int id) override;
    void Cancel(int id) override;
    // Drops a reminder once it has been delivered.
    void Remove(int id);

    // Earliest due first.
    const std::vector<PendingReminder>& Pending() const { return _pending; }
    // Called after every change of the list.
    void OnChanged(std::function<void()> listener) { _changed = std::move(listener); }

    // The list as stored in `store`, without a registry.
    static std::vector<PendingReminder> Read(const Engine::ISettingsStore& store);

private:
    void Store();

    Engine::ISettingsStore& _store;
    std::vector<PendingReminder> _pending;
    std::function<void()> _changed;
};

}  // namespace Velmo::Platform
