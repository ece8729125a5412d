/*
 * Gathers board moves and bought hints in one subject, _step, and turns them into an event per
 * completed level. Initialize, which needs Init first, chains the steps: a move passes if
 * recording is on, is paired with the latest level state and joins the list. The list is released
 * by a move that arrives after the completion signal, not by the signal itself, so completion has
 * to be published before the level's last move is registered. Moves that come before the first
 * configuration or level signal are dropped.
 */
#include "features/analytics/api/RegistrationController.h"

#include "core/rx/Rx.h"
#include "game/board/IUserUsedHints.h"
#include "game/config/RemoteConfig.h"
#include "game/config/streams/IRemoteConfigStream.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/flow/ILevelInitializedStream.h"

#include <memory>
#include <tuple>

namespace Rx = Velmo::Common::Rx;

using Velmo::Common::LevelDesign::LevelStartData;

namespace {

// The moves since the list was last cleared, and whether the last of them ended a level.
struct MoveList {
    // Shared, so the copies of MoveList passed down the stream point to one vector instead of
    // copying the moves at each step. Clearing it through one copy empties it for all.
    std::shared_ptr<std::vector<GameAction>> moves = std::make_shared<std::vector<GameAction>>();
    bool levelEnded = false;
};

}  // namespace

void RegistrationController::Init(ILevelCompleteStream& levelComplete,
                                  ILevelInitializedStream& levelInitialized,
                                  IRemoteConfigStream& remoteConfigStream, IUserUsedHints* usedHints,
                                  Velmo::Platform::ITelemetryAnalytics* analytics) {
    _levelComplete = &levelComplete;
    _levelInitialized = &levelInitialized;
    _remoteConfigStream = &remoteConfigStream;
    _usedHints = usedHints;
    _analytics = analytics;
}

void RegistrationController::Initialize() {
    if (_usedHints != nullptr)
        _disposable.Add((*_usedHints | Rx::Where([](bool bought) { return bought; })).Subscribe([this](bool) {
            _step.OnNext(GameAction::Hint);
        }));

    auto active =
        *_remoteConfigStream | Rx::Select([](const RemoteConfig& config) { return config.mlConfig.active; });
    // Holds true from a completion until the next level is initialized, then false until the next
    // completion.
    auto levelEnded = Rx::Merge(*_levelComplete | Rx::Select([](const LevelStartData&) { return true; }),
                                *_levelInitialized | Rx::Select([](const LevelStartData&) { return false; }));
    auto initial = std::make_shared<MoveList>();
    initial->moves->reserve(256);
    auto lists =
        _step.AsObservable() |
        Rx::WithLatestFrom(active, [](GameAction move, bool on) { return std::make_tuple(move, on); }) |
        Rx::Where([](const std::tuple<GameAction, bool>& entry) { return std::get<1>(entry); }) |
        Rx::WithLatestFrom(levelEnded,
                           [](const std::tuple<GameAction, bool>& entry, bool ended) {
                               return std::make_tuple(std::get<0>(entry), ended);
                           }) |
        Rx::Scan(*initial,
                 [](MoveList list, const std::tuple<GameAction, bool>& entry) {
                     // Clearing waits for the first move after the list was released, so the
                     // subscriber still finds the moves in it. If Up and then Right end a level,
                     // both are sent; a following Left empties the list and starts the new one.
                     if (list.levelEnded) list.moves->clear();
                     list.moves->push_back(std::get<0>(entry));
                     list.levelEnded = std::get<1>(entry);
                     return list;
                 }) |
        Rx::Where([](const MoveList& list) { return list.levelEnded; }) |
        Rx::WithLatestFrom(*_remoteConfigStream,
                           [](const MoveList& list, const RemoteConfig& config) {
                               return std::make_tuple(list, config.mlConfig);
                           }) |
        Rx::WithLatestFrom(*_levelInitialized,
                           [](const std::tuple<MoveList, MLConfig>& entry, const LevelStartData& level) {
                               return std::make_tuple(std::get<0>(entry), std::get<1>(entry), level);
                           });
    _disposable.Add(lists.Subscribe([this](const std::tuple<MoveList, MLConfig, LevelStartData>& entry) {
        const auto& [list, config, level] = entry;
        if (config.active && _analytics != nullptr)
            _analytics->LogEvent(AnalyticsEvents::UserLearn(level, config, *list.moves));
    }));
}

// The x coordinate decides first: from (2, 3) to (2, 1) is Down because y does not grow, while
// from (2, 1) to (3, 5) is Right whatever y does. Two equal cells count as Down.
void RegistrationController::GoFromLastToCell(IntPair last, IntPair cell) {
    if (last.x == cell.x)
        _step.OnNext(last.y >= cell.y ? GameAction::Down : GameAction::Up);
    else
        _step.OnNext(last.x < cell.x ? GameAction::Right : GameAction::Left);
}

void RegistrationController::GoBack() {
    _step.OnNext(GameAction::Back);
}
