/*
 * Turns each time-left state into a small stream of its own: unavailable first, then the next step
 * when its wait is over. Switch keeps only the newest state's stream, so a new state cancels a
 * timer still running.
 */
#include "features/dailybonus/DailyBonusAvailable.h"

#include "core/rx/Rx.h"
#include "game/daily/IDailyBonusTimeLeft.h"

#include <chrono>

namespace Rx = Velmo::Common::Rx;

DailyBonusAvailableData DailyBonusAvailable::NextStep(const DailyBonusState& state) {
    int next = state.lastWonBonus + 1;
    // With 7 amounts, a last step of 6 gives 7 and wraps to 0. An empty cycle also gives 0, and
    // its zero Amount is filtered out in Init.
    if (next < 0 || next >= static_cast<int>(state.amounts.size())) next = 0;
    return {state.amounts, next, true};
}

void DailyBonusAvailable::Init(IDailyBonusTimeLeft& timeLeft, Rx::CompositeDisposable& disposable) {
    SetDisposable(disposable);
    auto offers =
        Rx::From(timeLeft) | Rx::Select([](const DailyBonusState& state) {
            auto due = state.timeleft <= std::chrono::milliseconds::zero()
                           ? Rx::Return(Rx::unit)
                           : Rx::Timer(std::chrono::duration_cast<Velmo::Engine::Duration>(state.timeleft)) |
                                 Rx::Select([](std::int64_t) { return Rx::unit; });
            auto offer = due | Rx::Select([state](Rx::Unit) { return NextStep(state); }) |
                         Rx::Where([](const DailyBonusAvailableData& data) { return data.Amount() > 0; });
            return Rx::Concat(Rx::Return(DailyBonusAvailableData{}), offer);
        }) |
        Rx::Switch();
    // Drops the repeat between the starting value and the first state's own unavailable value.
    SetObservable(offers | Rx::StartWith(DailyBonusAvailableData{}) | Rx::DistinctUntilChanged());
}
