/*
 * Turns a request for a hint into a purchase attempt and publishes its boolean result. The request
 * stream alone triggers; player, level and price are sampled from their latest values at that
 * moment. A change in any of these three therefore buys nothing by itself.
 */
#include "features/hints/UserUsedHints.h"

#include "core/rx/Rx.h"
#include "features/hints/IUserWantsToUseHint.h"
#include "game/config/streams/IHintConfigStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"

#include <memory>
#include <tuple>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::LevelDesign::LevelStartData;
using Velmo::Common::User::HintConfig;
using Velmo::Common::User::User;

void UserUsedHints::Init(IUserWantsToUseHint& userWantsToUseHint,
                         Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                         ILevelInitializedStream& levelInitializedStream,
                         IHintConfigStream& hintConfigStream) {
    // Each step replaces what travels down the chain: the bare request becomes the user, then the
    // user with the level, then the purchase result. `CombineLatest` here would attempt a purchase
    // again whenever the level or price changed.
    SetObservable(userWantsToUseHint |
                  Rx::WithLatestFrom(userLoggedStream,
                                     [](Rx::Unit, const std::shared_ptr<User>& user) { return user; }) |
                  Rx::WithLatestFrom(levelInitializedStream,
                                     [](const std::shared_ptr<User>& user, const LevelStartData& level) {
                                         return std::make_tuple(user, level);
                                     }) |
                  Rx::WithLatestFrom(hintConfigStream,
                                     [](const std::tuple<std::shared_ptr<User>, LevelStartData>& entry,
                                        const HintConfig& config) {
                                         const auto& [user, level] = entry;
                                         // The projection has a side effect: every run of it is an
                                         // attempt to pay.
                                         return user->UseHint(config.cost, level);
                                     }));
}
