/*
 * Registers the hint streams with the container, one class per installer, each bound through its
 * interfaces so that consumers depend on those and not on the class.
 */
#include "features/hints/HintInstallers.h"

#include "core/di/Container.h"
#include "features/hints/IUserWantsToUseHint.h"
#include "features/hints/SimpleUserWantsToUseHint.h"
#include "features/hints/UserUsedHints.h"
#include "game/config/streams/IHintConfigStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/User.h"
#include "game/user/IUserWantsToUseHintsByButtonStream.h"

void UserUsedHintsInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    // NonLazy asks for the instance up front, even if no other object resolves it.
    container.BindInterfacesTo<UserUsedHints>().AsSingle().NonLazy();
}

void SimpleUserWantsToUseHintInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    container.BindInterfacesTo<SimpleUserWantsToUseHint>().AsSingle().NonLazy();
}
