/*
 * Copies the name of the theme's sprite at the configured index into the image; an index outside
 * the theme's list leaves the image unchanged.
 */
#include "features/themes/api/SpriteThemedBehaviour.h"

namespace Velmo::Theme {

void SpriteThemedBehaviour::ChangeTheme(const ThemeDefinition& theme) {
    if (_image == nullptr || _spriteIndex < 0 || _spriteIndex >= static_cast<int>(theme.sprites.size()))
        return;
    _image->sprite.name = theme.sprites[static_cast<std::size_t>(_spriteIndex)].name;
}

}  // namespace Velmo::Theme
