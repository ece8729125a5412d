/*
 * Filters requests and log-ins down to the moments when a jump is wanted and a user is present,
 * then lets Jump do the work and emits only if it succeeded. The options, the progress stream and
 * the navigator are captured by reference, so they must outlive the stream.
 */
#include "features/flow/api/LevelJumpStream.h"

#include "core/rx/Rx.h"
#include "engine/log/Log.h"
#include "game/flow/ViewConstants.h"
#include "game/user/User.h"

#include <memory>

namespace Rx = Velmo::Common::Rx;
using Velmo::Common::User::User;

namespace {

// False when the target cannot be a progression; the request is dropped either way.
bool Jump(LevelJumpOptions& options, Velmo::Common::User::IUserProgressStream& userProgressStream,
          IGameViewNavigator& viewNavigator) {
    // Cleared before the target is checked, so a refused jump isn't tried again at the next
    // log-in.
    options.changeLevel = false;
    if (options.TargetLevel() < 0) {
        Velmo::Engine::Log::Warning("Level jump to {} refused: levels start at 0", options.TargetLevel());
        return false;
    }
    // Must come before the unit is emitted, as LevelInitializedStream reads the progression when
    // that unit arrives.
    userProgressStream.Progress(options.TargetLevel());
    viewNavigator.ShowView(ViewConstants::Splash);
    return true;
}

}  // namespace

void LevelJumpStream::Init(LevelJumpOptions& options,
                           Velmo::Common::User::IUserLoggedStream& userLoggedStream,
                           Velmo::Common::User::IUserProgressStream& userProgressStream,
                           IGameViewNavigator& viewNavigator) {
    // Looked at in the frame after each request or log-in, not in every frame.
    auto checks =
        Rx::Merge(options.Requested(), userLoggedStream | Rx::AsUnitObservable()) | Rx::DelayFrame(1);
    // A request made before log-in keeps its flag and is picked up by the check that the log-in
    // triggers.
    SetObservable(
        checks |
        Rx::WithLatestFrom(userLoggedStream,
                           [](Rx::Unit, const std::shared_ptr<User>& user) { return user != nullptr; }) |
        Rx::Where([&options](bool logged) { return logged && options.changeLevel; }) |
        Rx::Select([&options, &userProgressStream, &viewNavigator](bool) {
            return Jump(options, userProgressStream, viewNavigator);
        }) |
        Rx::Where([](bool jumped) { return jumped; }) | Rx::Select([](bool) { return Rx::unit; }));
}
