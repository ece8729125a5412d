/*
 * Registers the button groups and the three sound controllers with the container, each controller
 * as a single instance.
 */
#include "features/sound/api/SoundInstaller.h"

#include "core/di/Container.h"
#include "features/sound/ButtonSoundController.h"
#include "features/sound/SoundPreferenceController.h"
#include "features/sound/ViewSoundController.h"
#include "game/feedback/IUserUseSoundStream.h"
#include "ui/viewmanager/IViewChangedStream.h"

namespace DI = Velmo::Common::DI;

void SoundInstaller::InstallBindings(DI::Container& container) {
    container.BindInstance(buttons);
    // NonLazy has the controllers created without anyone asking for them, since they matter for
    // what they do, not for being injected.
    container.BindInterfacesTo<ButtonSoundController>().AsSingle().NonLazy();
    container.BindInterfacesTo<ViewSoundController>().AsSingle().NonLazy();
    container.BindInterfacesTo<SoundPreferenceController>().AsSingle().NonLazy();
}
