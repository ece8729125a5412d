/*
 * Starts a countdown at each payment: Init turns the payment into a target time, StartCountdown
 * replaces the running timer, and Write puts the time left on the label.
 */
#include "features/dailybonus/api/DailyBonusTimingLeftBehaviour.h"

#include "core/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "features/dailybonus/api/IDailyBonusObtained.h"
#include "game/config/streams/IDailyBonusConfigStream.h"
#include "game/daily/CountdownText.h"
#include "game/user/Ticks.h"

#include <chrono>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::Ticks;

void DailyBonusTimingLeftBehaviour::Init(IDailyBonusObtained& obtained, IDailyBonusConfigStream& config,
                                         Velmo::Engine::Localization& localization) {
    // Set before subscribing, because Write returns without a text while this is null.
    _localization = &localization;
    auto targets =
        Rx::From(obtained) |
        Rx::WithLatestFrom(config, [](const DailyBonusObtainedData&, const DailyBonusConfig& value) {
            // The configuration is read at the payment: 1440 minutes put the target one day ahead,
            // and a later configuration does not move it.
            return Ticks::LocalNow() + static_cast<std::int64_t>(value.timingInMinutes) * Ticks::PerMinute;
        });
    _subscription =
        Rx::ScopedDisposable(targets.Subscribe([this](std::int64_t target) { StartCountdown(target); }));
}

void DailyBonusTimingLeftBehaviour::StartCountdown(std::int64_t targetTicks) {
    _countdown.Set({});
    // Interval first fires after a full second, so the first text is written here.
    Write(targetTicks);
    _countdown.Set(Rx::Interval(std::chrono::seconds(1)).Subscribe([this, targetTicks](std::int64_t) {
        Write(targetTicks);
    }));
}

void DailyBonusTimingLeftBehaviour::Write(std::int64_t targetTicks) {
    auto* label = Owner().GetComponent<Velmo::Engine::Label>();
    if (label == nullptr || _localization == nullptr) return;
    // Taken from the clock at each tick instead of counted down, so late ticks add no drift.
    label->SetText(
        Velmo::Common::CountdownText::Format(*_localization, TimeLeftTerm, targetTicks - Ticks::LocalNow()));
}
