#include "features/dailypuzzle/DailyPuzzleStream.h"

#include "core/rx/Rx.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"

#include <chrono>
#include <memory>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::User::User;

void DailyPuzzleStream::Init(Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                             IDailyPuzzleConfigStream& config) {
    // The first check waits for the scene's first frame: every display component has started by
    // then, and all of them hear the first state.
    auto checks = Rx::Timer(Velmo::Engine::Duration::zero(), std::chrono::seconds(1));
    SetObservable(checks |
                  Rx::WithLatestFrom(userLoggedStream,
                                     [](std::int64_t, const std::shared_ptr<User>& user) { return user; }) |
                  Rx::WithLatestFrom(config,
                                     [](const std::shared_ptr<User>& user, const DailyPuzzleConfig& value) {
                                         return DailyPuzzleData::From(value, *user,
                                                                      Velmo::Common::Ticks::UtcNow());
                                     }) |
                  Rx::DistinctUntilChanged() | Rx::Trace("DailyPuzzle"));
}
