/*
 * Shows or hides its object with each state and rewrites the labels while a waiting period runs.
 * Every state becomes an inner stream, either empty or ticking, and Switch follows just the
 * newest, so a new state ends the previous countdown. Write works out the time left afresh on each
 * tick.
 */
#include "features/dailypuzzle/DailyPuzzleTimingBehaviour.h"

#include "core/rx/Rx.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "features/dailypuzzle/IDailyPuzzleStream.h"
#include "game/daily/CountdownText.h"
#include "game/user/Ticks.h"

#include <chrono>

namespace Rx = Velmo::Common::Rx;

void DailyPuzzleTimingBehaviour::Init(IDailyPuzzleStream& dailyPuzzleStream,
                                      Velmo::Engine::Localization& localization) {
    _localization = &localization;
    _subscription = Rx::ScopedDisposable(
        (dailyPuzzleStream |
         Rx::DoOnNext([this](const DailyPuzzleData& data) { Owner().SetActive(data.waitingForNextTiming); }) |
         Rx::Select([](const DailyPuzzleData& data) {
             // The empty stream still replaces the ticking one in Switch, which stops the writes.
             if (!data.waitingForNextTiming) return Rx::Empty<DailyPuzzleData>();
             // StartWith gives the first text at once instead of a second later.
             return Rx::Interval(std::chrono::seconds(1)) |
                    Rx::Select([data](std::int64_t) { return data; }) | Rx::StartWith(data);
         }) |
         Rx::Switch() | Rx::DoOnNext([this](const DailyPuzzleData& data) {
             Write(data);
         })).Subscribe(Rx::IgnoreValues<DailyPuzzleData>()));
}

void DailyPuzzleTimingBehaviour::Write(const DailyPuzzleData& data) {
    // With no canvas assigned, the labels are written on every tick.
    if (canvas != nullptr && !canvas->IsActiveAndEnabled()) return;
    const std::string line = Velmo::Common::CountdownText::Format(
        *_localization, TimeLeftTerm, data.timeEnd - Velmo::Common::Ticks::UtcNow());
    for (auto* label : text) {
        if (label != nullptr) label->SetText(line);
    }
}
