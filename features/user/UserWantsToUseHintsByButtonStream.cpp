/*
 * Forwards the click observable bound under the installer's identifier, adding no logic of its
 * own.
 */
#include "features/user/UserWantsToUseHintsByButtonStream.h"

namespace Velmo::Common::User {

void UserWantsToUseHintsByButtonStream::Init(
    DI::Id<UserInstaller::UserWantsToUseHintsByButton, Rx::Observable<Rx::Unit>&> click) {
    SetObservable(click.Get());
}

}  // namespace Velmo::Common::User
