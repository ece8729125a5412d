#include "features/themes/api/RandomTextureOnThemedBehaviour.h"

namespace Velmo::Theme {

void RandomTextureOnThemedBehaviour::ChangeTheme(const ThemeDefinition& theme) {
    if (_textures == nullptr || _image == nullptr) return;
    // The theme is published again with each player record: only a new theme brings a new picture.
    if (!_first && theme.name == _lastTheme) return;
    _image->sprite.name = (_first ? _textures->GetLast() : _textures->GetRandom()).name;
    _first = false;
    _lastTheme = theme.name;
}

}  // namespace Velmo::Theme
