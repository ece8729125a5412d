/*
 * Registers five controllers, one instance apiece, under their interfaces and their own type. They
 * are bound NonLazy because a controller such as the share one does its work through subscriptions
 * made in Initialize, so waiting until something asks for it would leave its button dead.
 */
#include "features/contact/api/ContactControllersInstaller.h"

#include "core/di/Container.h"
#include "features/contact/UnopenedAddressController.h"
#include "features/contact/UserWantsToContactController.h"
#include "features/contact/UserWantsToRateController.h"
#include "features/contact/UserWantsToSeeOurGamesController.h"
#include "features/contact/UserWantsToShareController.h"

namespace Velmo::Common::Contact {

void ContactControllersInstaller::InstallBindings(DI::Container& container) {
    container.BindInterfacesAndSelfTo<UserWantsToRateController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UserWantsToContactController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UserWantsToShareController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UserWantsToSeeOurGamesController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UnopenedAddressController>().AsSingle().NonLazy();
}

}  // namespace Velmo::Common::Contact
