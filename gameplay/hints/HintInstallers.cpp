/*
 * Binds the two hint classes, each through its own installer, so that a composition can include
 * either one without the other. Both are single instances marked non-lazy.
 */
#include "gameplay/hints/HintInstallers.h"

#include "config/streams/IHintConfigStream.h"
#include "core/di/Container.h"
#include "gameplay/flow/ILevelInitializedStream.h"
#include "gameplay/hints/IUserWantsToUseHint.h"
#include "gameplay/hints/SimpleUserWantsToUseHint.h"
#include "gameplay/hints/UserUsedHints.h"
#include "user/IUserLoggedStream.h"
#include "user/IUserWantsToUseHintsByButtonStream.h"

void UserUsedHintsInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    // Bound through its interfaces only; this binding does not offer the concrete class to
    // consumers.
    container.BindInterfacesTo<UserUsedHints>().AsSingle().NonLazy();
}

void SimpleUserWantsToUseHintInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    container.BindInterfacesTo<SimpleUserWantsToUseHint>().AsSingle().NonLazy();
}
