/*
 * Binds the two ends of a hint purchase, the requests and the stream that answers them, in
 * separate installers so that either can be installed without the other.
 */
#include "features/hints/api/HintInstallers.h"

#include "core/di/Container.h"
#include "features/hints/IUserWantsToUseHint.h"
#include "features/hints/SimpleUserWantsToUseHint.h"
#include "features/hints/UserUsedHints.h"
#include "game/config/streams/IHintConfigStream.h"
#include "game/flow/ILevelInitializedStream.h"
#include "game/user/IUserLoggedStream.h"
#include "game/user/IUserWantsToUseHintsByButtonStream.h"
#include "game/user/User.h"

namespace DI = Velmo::Common::DI;

void UserUsedHintsInstaller::InstallBindings(DI::Container& container) {
    // One instance matters here: the stream spends credits on every request, so a second listener
    // would charge again.
    container.BindInterfacesTo<UserUsedHints>().AsSingle().NonLazy();
}

void SimpleUserWantsToUseHintInstaller::InstallBindings(DI::Container& container) {
    container.BindInterfacesTo<SimpleUserWantsToUseHint>().AsSingle().NonLazy();
}
