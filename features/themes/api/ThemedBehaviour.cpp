/*
 * Ties a theme subscription to the component's life: Init opens it and OnDestroy replaces it with
 * an empty one.
 */
#include "features/themes/api/ThemedBehaviour.h"

namespace Velmo::Theme {

void ThemedBehaviour::Init(IThemeChangedStream& themeChangedStream) {
    _themeChangedStream = &themeChangedStream;
    // Must precede Subscribe, which may replay a theme at once into a ChangeTheme that needs what
    // WakeUp found.
    WakeUp();
    _subscription = Common::Rx::ScopedDisposable(
        themeChangedStream.Subscribe([this](const ThemeDefinition& theme) { ChangeTheme(theme); }));
}

void ThemedBehaviour::OnDestroy() {
    _subscription = Common::Rx::ScopedDisposable();
}

}  // namespace Velmo::Theme
