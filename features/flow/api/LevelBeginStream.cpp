/*
 * Turns view changes into level begins. Each counted entry into the board is joined with the level
 * last initialised or completed, raises the stored tries unless that level is for practice, and
 * then yields either that level or the one built next.
 */
#include "features/flow/api/LevelBeginStream.h"

#include "core/rx/Rx.h"
#include "core/storage/PlayerPrefsStream.h"
#include "game/flow/ILevelCompleteStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/flow/ViewConstants.h"
#include "game/storage/PersistedKeys.h"
#include "ui/viewmanager/IViewChangedStream.h"

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::LevelStartData;

namespace {

// The last event of the level loop: completed tells whether the level has just ended or is still
// to be played.
struct LatestLevel {
    LevelStartData level;
    bool completed = false;
};

}  // namespace

void LevelBeginStream::Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream,
                            ILevelInitializedStream& levelInitializedStream,
                            ILevelCompleteStream& levelCompleteStream) {
    auto latest = Rx::Merge(Rx::From(levelInitializedStream) |
                                Rx::Select([](const LevelStartData& level) { return LatestLevel{level}; }),
                            Rx::From(levelCompleteStream) | Rx::Select([](const LevelStartData& level) {
                                return LatestLevel{level, true};
                            }));
    // The level initialised after the latest: the replayed latest is skipped.
    auto next = Rx::From(levelInitializedStream) | Rx::Skip(1) | Rx::Take(1);
    SetObservable(viewChangedStream | Rx::Where([](const Velmo::ViewManager::ViewChangeData& change) {
                      return change.viewIn == ViewConstants::Gameboard &&
                             change.viewOut != ViewConstants::Popups &&
                             change.viewOut != ViewConstants::Rewarded;
                  }) |
                  Rx::WithLatestFrom(latest, [](const Velmo::ViewManager::ViewChangeData&,
                                                const LatestLevel& latest) { return latest; }) |
                  Rx::DoOnNext([](const LatestLevel& latest) {
                      // Counted at the entry, as the next level's first try reads it when it is built. Tries
                      // count towards the player's own level, which a practice board is not.
                      if (latest.level.Practice) return;
                      // After a normal level the tries were reset to 0, so this entry makes them
                      // 1, and LevelInitializedStream then reads 1 for the level it builds.
                      Velmo::Common::PlayerPrefsStream::GetInstance().IncreaseIntValue(
                          Velmo::Common::PersistedKeys::LevelTries);
                  }) |
                  Rx::Select([next](const LatestLevel& latest) {
                      // An unfinished level is emitted at once. After a completed one, next waits
                      // for the following initialisation; Concat keeps the begins in order, so
                      // later entries wait behind it.
                      return latest.completed ? next : Rx::Return(latest.level);
                  }) |
                  Rx::Concat());
}
