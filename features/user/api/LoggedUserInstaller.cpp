/*
 * Registers a single UserLoggedStream, created without waiting for a request, under its own type
 * and its interfaces.
 */
#include "features/user/api/LoggedUserInstaller.h"

#include "core/di/Container.h"
#include "features/user/UserLoggedStream.h"

namespace Velmo::Common::User {

void LoggedUserInstaller::InstallBindings(DI::Container& container) {
    container.BindInterfacesAndSelfTo<UserLoggedStream>().AsSingle().NonLazy();
}

}  // namespace Velmo::Common::User
