/*
 * Measures play time as a settled sum, _active, plus an open stretch that began at _since and
 * counts only while _onBoard and _focused both hold. Initialize wires the events that change this
 * state, and each handler calls Settle before changing it. Completing a level or buying a hint
 * loads the statistics, changes them and saves them at once. Init must run before Initialize,
 * which dereferences the stored pointers.
 */
#include "features/statistics/api/StatisticsController.h"

#include "core/rx/Rx.h"
#include "core/rx/schedulers/Schedulers.h"
#include "core/storage/PlayerPrefsStream.h"
#include "engine/input/ApplicationFocus.h"
#include "engine/log/Log.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/flow/ViewConstants.h"
#include "game/levels/LevelSelection.h"
#include "game/stats/PlayerStatistics.h"
#include "game/user/CreditMovement.h"
#include "game/user/Ticks.h"
#include "game/user/User.h"
#include "ui/viewmanager/IViewChangedStream.h"

#include <fmt/format.h>

#include <chrono>
#include <stdexcept>

namespace DI = Velmo::Common::DI;
namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::GameDesignDefinition;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelSelection;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::Stats::PlayerStatistics;

namespace {

Velmo::Engine::ISettingsStore& Store() {
    return Velmo::Common::PlayerPrefsStream::GetInstance().Store();
}

}  // namespace

void StatisticsController::Init(ILevelInitializedStream& levelInitialized,
                                ILevelCompleteStream& levelComplete,
                                Velmo::ViewManager::IViewChangedStream& viewChanged,
                                DI::Id<"gameDesign", GameDesignDefinition&> main,
                                DI::Id<"DailyPuzzle", GameDesignDefinition&> daily) {
    _levelInitialized = &levelInitialized;
    _levelComplete = &levelComplete;
    _viewChanged = &viewChanged;
    _main = &main.Get();
    _daily = &daily.Get();
}

void StatisticsController::Initialize() {
    _since = Rx::ResolveScheduler(nullptr).Now();
    // Focus is read once here because the callback reports only later changes. _onBoard starts
    // false, so nothing counts until a view change brings in the board.
    _focused = Velmo::Engine::ApplicationFocus::HasFocus();
    _focus = Velmo::Engine::ApplicationFocus::OnChanged([this](bool focused) {
        Settle();
        _focused = focused;
    });
    // The focus callback captures `this`, so its connection is cut together with the other
    // subscriptions.
    _disposable.Add(Rx::Disposable::Create([this] { _focus.Disconnect(); }));
    // Each change settles the stretch before it, with the state that stretch had.
    _disposable.Add(_viewChanged->Subscribe([this](const Velmo::ViewManager::ViewChangeData& change) {
        Settle();
        _onBoard = change.viewIn == ViewConstants::Gameboard;
    }));
    _disposable.Add(_levelInitialized->Subscribe([this](const LevelStartData&) {
        // Settling moves _since to now; clearing _active alone would let the open stretch of the
        // previous level run into the new one.
        Settle();
        _active = {};
    }));
    _disposable.Add(_levelComplete->Subscribe([this](const LevelStartData& level) { Completed(level); }));
    _disposable.Add(Velmo::Common::User::User::GetCreditMovement().Subscribe(
        [this](const Velmo::Common::User::CreditMovement& movement) {
            if (movement.reason == Velmo::Common::User::CreditMovementReason::Hint) HintBought();
        }));
}

// With 10 s settled, _since at 100 s and now at 105 s, this gives 15 s while counting and 10 s
// otherwise. It changes nothing, so it can be read at any moment.
Velmo::Engine::Duration StatisticsController::ActiveTime() const {
    const auto now = Rx::ResolveScheduler(nullptr).Now();
    return Counting() ? _active + (now - _since) : _active;
}

bool StatisticsController::Counting() const {
    return _onBoard && _focused;
}

// _active must be taken first, as ActiveTime still needs the old _since. While not counting, the
// sum stays the same but _since still moves on, which leaves the pause out of the next stretch.
void StatisticsController::Settle() {
    _active = ActiveTime();
    _since = Rx::ResolveScheduler(nullptr).Now();
}

void StatisticsController::Completed(const LevelStartData& level) {
    Settle();
    // Kept when the level has no board design item, so the completion is still recorded, under
    // this size.
    std::string size = "unknown";
    try {
        const auto& item = LevelSelection::BoardDesignItem(level, *_main, *_daily);
        size = fmt::format("{}x{}", item.size.x, item.size.y);
    } catch (const std::out_of_range& error) {
        Velmo::Engine::Log::Warning("Statistics: {}", error.what());
    }
    auto stats = PlayerStatistics::Load(Store());
    // Practice levels and other lattice types are passed as not counted, though their size and
    // time are still handed over.
    const bool counted = level.LatticeType() == Level::LatticeType::normal && !level.Practice;
    stats.RecordLevel(size, std::chrono::duration_cast<std::chrono::milliseconds>(_active).count(), counted);
    // The hook of the daily streak: any completed level, daily puzzles included, marks the day.
    stats.RecordPlayDay(Velmo::Common::Ticks::LocalNow() / Velmo::Common::Ticks::PerDay);
    stats.Save(Store());
    // The time is now saved, so it is cleared to keep it out of the next completion.
    _active = {};
}

// Loads afresh instead of keeping a copy, so the save does not overwrite what Completed stored in
// between.
void StatisticsController::HintBought() {
    auto stats = PlayerStatistics::Load(Store());
    ++stats.hintsUsed;
    stats.Save(Store());
}
