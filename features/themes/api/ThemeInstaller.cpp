/*
 * Fills the container with the theme collection, the choice stream and one of two theme streams,
 * picked by a flag. The settings controls come last, because the method returns early without them
 * when either the button or the label is absent.
 */
#include "features/themes/api/ThemeInstaller.h"

#include "core/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "features/themes/ThemeChangedStream.h"
#include "features/themes/ThemeChoiceController.h"
#include "features/themes/ThemeChoiceStream.h"
#include "features/themes/UniqueThemeStream.h"

#include <stdexcept>

namespace Velmo::Theme {

void ThemeInstaller::InstallBindings(Common::DI::Container& container) {
    // Checked before the first binding, so a throw leaves the container as it was.
    if (collections == nullptr) throw std::invalid_argument("ThemeInstaller: the themes must be set");
    container.BindInstance(*collections);
    container.BindInterfacesTo<ThemeChoiceStream>().AsSingle().NonLazy();
    if (useSimpleTheme) {
        container.BindInterfacesAndSelfTo<UniqueThemeStream>().AsSingle().NonLazy();
    } else {
        container.BindInterfacesAndSelfTo<ThemeChangedStream>().AsSingle().NonLazy();
    }
    if (themeButton == nullptr || themeValue == nullptr) return;
    // These ids match the ones in the parameters of ThemeChoiceController::Init, which is how it
    // gets this button and label and not others of the same types.
    container.BindInstance(*themeButton).WithId(ThemeChoiceController::ButtonId);
    container.BindInstance(*themeValue).WithId(ThemeChoiceController::ValueId);
    container.BindInterfacesTo<ThemeChoiceController>().AsSingle().NonLazy();
}

}  // namespace Velmo::Theme
