/*
 * Turns the last claim time and the configuration into a countdown state. Init merges three
 * triggers, configuration, claim and return to the foreground, and Evaluate reads the clock anew
 * for whichever fires. The claim times come from DailyBonusObtained, whose offers depend in turn
 * on this stream, so a payment starts the next countdown.
 */
#include "features/dailybonus/DailyBonusTimeLeft.h"

#include "core/rx/Rx.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/input/ApplicationFocus.h"
#include "features/dailybonus/api/IDailyBonusObtained.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/Ticks.h"

#include <utility>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::PersistedKeys;
using Velmo::Common::PlayerPrefsStream;
using Velmo::Common::Ticks;

namespace {

// One unit each time the application comes back to the foreground.
Rx::Observable<Rx::Unit> ReturnsFromPause() {
    return Rx::Observable<Rx::Unit>::Create([](Rx::Observer<Rx::Unit> observer) {
        auto connection = std::make_shared<Velmo::Engine::Connection>(
            Velmo::Engine::ApplicationFocus::OnChanged([observer](bool focused) {
                if (focused) observer.OnNext(Rx::unit);
            }));
        // The shared pointer lets the dispose callback keep the connection alive until it
        // disconnects it.
        return Rx::Disposable::Create([connection] { connection->Disconnect(); });
    });
}

}  // namespace

std::int64_t DailyBonusTimeLeft::GetSavedLastSessionDailyBonusDate() {
    auto& prefs = PlayerPrefsStream::GetInstance();
    std::int64_t ticks = prefs.GetLongValue(PersistedKeys::DailyBonusTime, 0);
    // The replacement is saved so that the first wait runs on across restarts; unsaved, it would
    // begin again at each start.
    if (ticks <= 0) {
        ticks = Ticks::LocalNow();
        prefs.SetLongValue(PersistedKeys::DailyBonusTime, ticks);
    }
    return ticks;
}

DailyBonusState DailyBonusTimeLeft::Evaluate(const DailyBonusConfig& config, std::int64_t claimTicks,
                                             std::int64_t now) {
    // A claim at 10:00 with 60 minutes is due at 11:00: at 10:45 timeleft is 900000 ms, and from
    // 11:00 on it keeps its default.
    const std::int64_t due =
        claimTicks + static_cast<std::int64_t>(config.timingInMinutes) * Ticks::PerMinute;
    DailyBonusState state;
    if (due > now) state.timeleft = std::chrono::milliseconds((due - now) / (Ticks::PerSecond / 1000));
    state.amounts.assign(config.amounts.begin(), config.amounts.end());
    // Read from storage, with -1 for no step claimed yet. Pay writes the index before its record
    // goes out, so the evaluation that follows a claim finds the new one.
    state.lastWonBonus = PlayerPrefsStream::GetInstance().GetIntValue(PersistedKeys::DailyBonusLast, -1);
    return state;
}

void DailyBonusTimeLeft::Init(IDailyBonusConfigStream& config, IDailyBonusObtained& obtained,
                              Rx::CompositeDisposable& disposable) {
    SetDisposable(disposable);
    const std::int64_t saved = GetSavedLastSessionDailyBonusDate();
    auto claims = Rx::From(obtained) |
                  Rx::Select([](const DailyBonusObtainedData& data) { return data.date; }) |
                  Rx::StartWith(saved);
    auto inputs = Rx::CombineLatest(config, claims, [](const DailyBonusConfig& value, std::int64_t claim) {
        return std::make_pair(value, claim);
    });
    // CombineLatest waits for a value from both sides, so without the starting unit no state would
    // appear until the first return to the foreground.
    auto evaluations = Rx::CombineLatest(
        inputs, ReturnsFromPause() | Rx::StartWith(Rx::unit),
        [](const std::pair<DailyBonusConfig, std::int64_t>& values, Rx::Unit) { return values; });
    SetObservable(evaluations | Rx::Select([](const std::pair<DailyBonusConfig, std::int64_t>& values) {
                      return Evaluate(values.first, values.second, Ticks::LocalNow());
                  }));
}
