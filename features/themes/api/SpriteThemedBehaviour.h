// Shows a sprite of the theme (by index) in a UI image, at the image's own size.
#pragma once

#include "engine/ui/Image.h"
#include "features/themes/api/ThemedBehaviour.h"

namespace Velmo::Theme {

class SpriteThemedBehaviour final : public ThemedBehaviour {
public:
    int _spriteIndex = 0;
    Engine::Image* _image = nullptr;

    void ChangeTheme(const ThemeDefinition& theme) override;
};

}  // namespace Velmo::Theme
