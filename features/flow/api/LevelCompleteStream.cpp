/*
 * Turns each Complete() call into the level last initialised, joined with the logged user. The
 * progress is saved inside the Select, so it happens only with a subscriber, and before the level
 * is passed on.
 */
#include "features/flow/api/LevelCompleteStream.h"

#include "core/rx/Rx.h"
#include "core/storage/PlayerPrefsStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/storage/PersistedKeys.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/IUserProgressStream.h"
#include "game/user/User.h"

#include <memory>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::Level;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::User;

void LevelCompleteStream::Init(ILevelInitializedStream& levelInitializedStream,
                               Velmo::Common::User::IUserProgressStream& userProgress,
                               Velmo::Common::User::IUserLoggedStream& userLoggedStream) {
    auto* progress = &userProgress;
    SetObservable(_subject |
                  Rx::WithLatestFrom(userLoggedStream,
                                     [](Rx::Unit, const std::shared_ptr<User>& user) { return user; }) |
                  Rx::WithLatestFrom(levelInitializedStream,
                                     [](const std::shared_ptr<User>& user, const LevelStartData& level) {
                                         return std::make_pair(user, level);
                                     }) |
                  Rx::Select([progress](const std::pair<std::shared_ptr<User>, LevelStartData>& entry) {
                      const auto& [user, level] = entry;
                      // Daily and practice levels pass through unchanged. Without the practice
                      // test, replaying index 3 would hand 4 to Progress and move a player at 20
                      // back.
                      if (level.LatticeType() == Level::LatticeType::normal && !level.Practice) {
                          user->ResetUsedHint();
                          Velmo::Common::PlayerPrefsStream::GetInstance().SetIntValue(
                              Velmo::Common::PersistedKeys::LevelTries, 0);
                          // The new progression comes from the level's own index, not from adding
                          // one to the stored value: finishing index 9 gives 10, the index of the
                          // next level.
                          progress->Progress(level.LevelIndex() + 1);
                      }
                      return level;
                  }));
}
