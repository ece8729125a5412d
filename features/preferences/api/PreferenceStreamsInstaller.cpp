/*
 * Registers the four preference streams by interface only, one instance each, so consumers do not
 * depend on the concrete classes.
 */
#include "features/preferences/api/PreferenceStreamsInstaller.h"

#include "core/di/Container.h"
#include "features/preferences/LanguageSelectionStream.h"
#include "features/preferences/UserLanguageSelectedStream.h"
#include "features/preferences/UserUseSoundStream.h"
#include "features/preferences/UserUseVibrationStream.h"

void PreferenceStreamsInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    // The applied-language stream bound next takes this one's interface in its Init, so the two
    // bindings belong together.
    container.BindInterfacesTo<LanguageSelectionStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<UserLanguageSelectedStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<UserUseSoundStream>().AsSingle().NonLazy();
    container.BindInterfacesTo<UserUseVibrationStream>().AsSingle().NonLazy();
}
