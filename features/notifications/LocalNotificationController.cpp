/*
 * Builds one chain of combined streams that ends in a single call to the notification service. The
 * enabled switch, the configuration, returns to the foreground, the language and, when present,
 * the daily bonus state each feed it. Each CombineLatest waits until both its sides have a value,
 * then fires again when either changes, so a registration is always built from the latest value of
 * each. Init stores the collaborators and must run before Initialize, which reads them.
 */
#include "features/notifications/LocalNotificationController.h"

#include "core/rx/Unit.h"
#include "core/rx/disposables/Disposable.h"
#include "core/rx/operators/CombineLatest.h"
#include "core/rx/operators/Concat.h"
#include "core/rx/operators/ObserveOnMainThread.h"
#include "core/rx/operators/Where.h"
#include "core/rx/sources/Create.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "features/notifications/DailyBonusReminder.h"
#include "features/notifications/NotificationService.h"
#include "game/config/streams/ILocalNotificationConfigStream.h"
#include "game/daily/IDailyBonusTimeLeft.h"
#include "game/user/IUserLanguageSelectedStream.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace Rx = Velmo::Common::Rx;

using Velmo::Engine::ApplicationFocus;

namespace Notifications {

namespace {

// What one trigger registers: the configured reminders in the selected language, and the daily one
// if it is due. They travel together because the service replaces the whole set in one call.
struct Registration {
    std::vector<LocalNotificationSchedule> schedules;
    std::optional<LocalNotificationSchedule> daily;
};

// Each return of the application from the background.
Rx::Observable<Rx::Unit> ReturnsToForeground() {
    // The focus handler is connected per subscription and disconnected when that subscription is
    // disposed. Losing focus emits nothing.
    return Rx::Create<Rx::Unit>([](Rx::Observer<Rx::Unit> observer) {
        auto connection = ApplicationFocus::OnChanged([observer](bool focused) {
            if (focused) observer.OnNext(Rx::Unit{});
        });
        return Rx::Disposable::Create([connection]() mutable { connection.Disconnect(); });
    });
}

}  // namespace

void LocalNotificationController::Init(IDailyBonusTimeLeft* dailyBonusTimeLeft,
                                       ILocalNotificationConfigStream& config,
                                       Velmo::Common::User::IUserLanguageSelectedStream& language,
                                       NotificationService& service,
                                       Velmo::Engine::Localization& localization) {
    _dailyBonusTimeLeft = dailyBonusTimeLeft;
    _config = &config;
    _language = &language;
    _service = &service;
    _localization = &localization;
}

void LocalNotificationController::Initialize() {
    // Only true passes, so nothing is registered before the first true.
    auto enabled = _service->NotificationEnabledStream() | Rx::Where([](bool on) { return on; });
    auto config = Rx::CombineLatest(enabled, *_config,
                                    [](bool, const LocalNotificationConfig& value) { return value; });
    // StartWith supplies the first value; without it, nothing would be registered until the player
    // had left the game and come back. The unit carries no data and only makes the configuration
    // fire again.
    auto triggered = Rx::CombineLatest(config, ReturnsToForeground() | Rx::StartWith(Rx::Unit{}),
                                       [](const LocalNotificationConfig& value, Rx::Unit) { return value; });
    auto configured = Rx::From(Rx::CombineLatest(
        triggered, *_language, [](const LocalNotificationConfig& value, const std::string& language) {
            return Registration{value.GetLocalNotificationSchedule(language), std::nullopt};
        }));
    // With the daily stream bound, the chain also waits for its first state before registering
    // anything.
    if (_dailyBonusTimeLeft != nullptr) {
        configured = Rx::From(Rx::CombineLatest(
            configured, *_dailyBonusTimeLeft,
            [localization = _localization](Registration registration, const DailyBonusState& state) {
                // The frame number is read at each trigger, so the daily text can differ from one
                // registration to the next.
                const auto frame = Velmo::Engine::FrameLoop::Current().GetScheduler().FrameCount();
                registration.daily = DailyBonusReminder::From(state, *localization, frame);
                return registration;
            }));
    }
    // The subscription is held in the disposable, and the service is captured by pointer, so it
    // must outlive the subscription.
    _disposable.Add(
        (configured | Rx::ObserveOnMainThread()).Subscribe([service = _service](const Registration& r) {
            // Catching here keeps a failed cancellation from escaping into the stream that
            // delivered the value.
            try {
                service->RegisterLocalNotification(r.schedules, r.daily);
            } catch (const std::exception& failure) {
                // The stored identifiers stay stored: the next trigger cancels them again.
                Velmo::Engine::Log::Error("ClearLocalNotifications failed with {0}", failure.what());
            }
        }));
}

}  // namespace Notifications
