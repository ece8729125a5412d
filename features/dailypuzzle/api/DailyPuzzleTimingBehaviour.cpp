/*
 * Shows a countdown while the puzzle is locked: Show stores each state and resets the ticking,
 * Update starts or stops the one-second timer as visibility changes, and Write fills the labels.
 */
#include "features/dailypuzzle/api/DailyPuzzleTimingBehaviour.h"

#include "core/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "features/dailypuzzle/api/IDailyPuzzleStream.h"
#include "game/daily/CountdownText.h"
#include "game/user/Ticks.h"

#include <chrono>

namespace Rx = Velmo::Common::Rx;

void DailyPuzzleTimingBehaviour::Init(IDailyPuzzleStream& dailyPuzzleStream,
                                      Velmo::Engine::Localization& localization) {
    _localization = &localization;
    _subscription = Rx::ScopedDisposable(
        dailyPuzzleStream.Subscribe([this](const DailyPuzzleData& data) { Show(data); }));
}

void DailyPuzzleTimingBehaviour::Show(const DailyPuzzleData& data) {
    _data = data;
    // Stopping the timer and clearing the flag makes Update see a change, so a new end time is
    // written at once and not at the next tick.
    _seconds.Set({});
    _ticking = false;
    Owner().SetActive(data.waitingForNextTiming);
    Update();
}

bool DailyPuzzleTimingBehaviour::Shown() const {
    // Without a canvas, the waiting period alone decides.
    return _data.waitingForNextTiming && (canvas == nullptr || canvas->IsActiveAndEnabled());
}

void DailyPuzzleTimingBehaviour::Update() {
    const bool shown = Shown();
    // Acts only on a change; otherwise each frame would restart the interval and it would never
    // reach its second.
    if (shown == _ticking) return;
    _ticking = shown;
    if (!shown) {
        _seconds.Set({});
        return;
    }
    Write(_data);
    _seconds.Set(Rx::Interval(std::chrono::seconds(1)).Subscribe([this](std::int64_t) { Write(_data); }));
}

void DailyPuzzleTimingBehaviour::Write(const DailyPuzzleData& data) {
    // The canvas can be hidden between the last Update and a tick.
    if (canvas != nullptr && !canvas->IsActiveAndEnabled()) return;
    const std::string line = Velmo::Common::CountdownText::Format(
        *_localization, TimeLeftTerm, data.timeEnd - Velmo::Common::Ticks::UtcNow());
    for (auto* label : text) {
        if (label != nullptr) label->SetText(line);
    }
}
