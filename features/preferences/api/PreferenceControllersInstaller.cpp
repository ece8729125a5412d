/*
 * Registers four single-instance controllers, each reachable by its own type as well as by its
 * interfaces.
 */
#include "features/preferences/api/PreferenceControllersInstaller.h"

#include "core/di/Container.h"
#include "features/preferences/UserLanguageButtonsController.h"
#include "features/preferences/UserSoundToggleController.h"
#include "features/preferences/UserVibrationController.h"
#include "features/preferences/UserVibrationToggleController.h"

void PreferenceControllersInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    // A controller is useful for what its Initialize sets going, not for calls from others, so
    // NonLazy creates it even if nothing requests it.
    container.BindInterfacesAndSelfTo<UserLanguageButtonsController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UserSoundToggleController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UserVibrationToggleController>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UserVibrationController>().AsSingle().NonLazy();
}
