/*
 * Turns view changes into level begins. An entry into the board view picks up the latest
 * initialised level, adds one to the stored tries and then passes the level on. The counting is a
 * side effect inside the chain, so it needs a subscriber to run.
 */
#include "features/flow/LevelBeginStream.h"

#include "core/rx/Rx.h"
#include "core/storage/PlayerPrefsStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/flow/ViewConstants.h"
#include "game/storage/PersistedKeys.h"
#include "ui/viewmanager/IViewChangedStream.h"

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::LevelStartData;

void LevelBeginStream::Init(Velmo::ViewManager::IViewChangedStream& viewChangedStream,
                            ILevelInitializedStream& levelInitializedStream) {
    SetObservable(
        viewChangedStream | Rx::Where([](const Velmo::ViewManager::ViewChangeData& change) {
            // Splash to Gameboard counts as a begin; Popups to Gameboard does not.
            return change.viewIn == ViewConstants::Gameboard && change.viewOut != ViewConstants::Popups &&
                   change.viewOut != ViewConstants::Rewarded;
        }) |
        Rx::WithLatestFrom(levelInitializedStream, [](const Velmo::ViewManager::ViewChangeData&,
                                                      const LevelStartData& level) { return level; }) |
        Rx::DoOnNext([](const LevelStartData& level) {
            // A practice level is still emitted, but leaves the tries of the player's own level
            // alone.
            if (level.Practice) return;
            Velmo::Common::PlayerPrefsStream::GetInstance().IncreaseIntValue(
                Velmo::Common::PersistedKeys::LevelTries);
        }));
}
