#include "features/dailypuzzle/DailyPuzzleStream.h"

#include "core/rx/Rx.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::Ticks;
using Velmo::Common::User::User;

namespace {

// A wall clock that jumped while nothing ran (a sleep, a clock set) is caught up with within
// this long at the latest.
constexpr std::chrono::hours LongestWait{1};

}  // namespace

void DailyPuzzleStream::Init(Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                             IDailyPuzzleConfigStream& config) {
    // Checked in every frame the game runs anyway, since whatever changes the state (a log-in, a
    // configuration, a completed level, the wall clock set by the player) comes with frames, and
    // when the waiting period ends: a still game is not woken to look. The first check comes in
    // the scene's first frame, when every display component has started and hears it.
    SetObservable(Rx::Merge(Rx::FramesThatRun(), _periodEnds.AsObservable()) |
                  Rx::WithLatestFrom(userLoggedStream,
                                     [](Rx::Unit, const std::shared_ptr<User>& user) { return user; }) |
                  Rx::WithLatestFrom(config,
                                     [](const std::shared_ptr<User>& user, const DailyPuzzleConfig& value) {
                                         return DailyPuzzleData::From(value, *user, Ticks::UtcNow());
                                     }) |
                  Rx::DoOnNext([this](const DailyPuzzleData& data) { CheckAtPeriodEnd(data); }) |
                  Rx::DistinctUntilChanged() | Rx::Trace("DailyPuzzle"));
}

void DailyPuzzleStream::CheckAtPeriodEnd(const DailyPuzzleData& data) {
    if (!data.waitingForNextTiming) {
        _periodEnd.Set({});
        _armedFor = 0;
        return;
    }
    if (data.timeEnd == _armedFor) return;
    _armedFor = data.timeEnd;
    // A microsecond past the end, so that the check finds the period over.
    const Velmo::Engine::Duration left{(data.timeEnd - Ticks::UtcNow()) / (Ticks::PerSecond / 1'000'000) + 1};
    const auto wait = std::clamp<Velmo::Engine::Duration>(left, Velmo::Engine::Duration{0}, LongestWait);
    _periodEnd.Set(Rx::Timer(wait).Subscribe([this](std::int64_t) {
        _armedFor = 0;
        _periodEnds.OnNext(Rx::unit);
    }));
}
