/*
 * Recolours a graphic from the last theme received, both when a theme arrives and when a late
 * update finds the control's usability changed since the last paint.
 */
#include "features/themes/api/SelectableColorThemedBehaviour.h"

namespace Velmo::Theme {

void SelectableColorThemedBehaviour::ChangeTheme(const ThemeDefinition& theme) {
    _theme = theme;
    Apply();
}

void SelectableColorThemedBehaviour::LateUpdate() {
    if (_theme && Usable() != _shownUsable) Apply();
}

void SelectableColorThemedBehaviour::Apply() {
    if (component == nullptr || !_theme) return;
    _shownUsable = Usable();
    component->color = TargetColor(*_theme, _shownUsable ? _colorIndex : _disabledColorIndex);
}

}  // namespace Velmo::Theme
