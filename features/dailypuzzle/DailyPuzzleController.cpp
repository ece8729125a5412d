/*
 * Waits for completed levels, keeps those with the daily puzzle lattice and calls DailyPuzzleDone
 * on the current player with the configured reward. Init stores the three streams and must run
 * before Initialize, which dereferences them and leaves its subscription in `_disposable`.
 * Configuration and player are sampled at the moment of completion.
 */
#include "features/dailypuzzle/DailyPuzzleController.h"

#include "core/rx/Rx.h"
#include "game/config/streams/IDailyPuzzleConfigStream.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"

#include <memory>
#include <utility>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::User;

void DailyPuzzleController::Init(ILevelCompleteStream& levelComplete,
                                 Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                                 IDailyPuzzleConfigStream& config) {
    _levelComplete = &levelComplete;
    _userLogged = &userLoggedStream;
    _config = &config;
}

void DailyPuzzleController::Initialize() {
    // The level completion is the sole trigger: a new configuration or login replaces the sampled
    // value without recording anything, and a completion needs both to have had a value already.
    auto done = Rx::From(*_levelComplete) | Rx::Where([](const LevelStartData& level) {
                    return level.LatticeType() == Level::LatticeType::daily_puzzle;
                }) |
                Rx::WithLatestFrom(
                    *_config, [](const LevelStartData&, const DailyPuzzleConfig& config) { return config; }) |
                Rx::WithLatestFrom(*_userLogged,
                                   [](const DailyPuzzleConfig& config, const std::shared_ptr<User>& user) {
                                       return std::make_pair(config, user);
                                   });
    _disposable.Add(done.Subscribe([](const std::pair<DailyPuzzleConfig, std::shared_ptr<User>>& entry) {
        entry.second->DailyPuzzleDone(entry.first.reward);
    }));
}
