// Shows a background picture of a TexturesList in a UI image: the last one shown on the first
// theme it gets (the same picture as before a restart), a new one on every later theme, so the
// picture changes with the scenery.
#pragma once

#include "engine/ui/Image.h"
#include "features/themes/api/TexturesList.h"
#include "features/themes/api/ThemedBehaviour.h"

namespace Velmo::Theme {

class RandomTextureOnThemedBehaviour final : public ThemedBehaviour {
public:
    TexturesList* _textures = nullptr;
    Engine::Image* _image = nullptr;

    void ChangeTheme(const ThemeDefinition& theme) override;

private:
    bool _first = true;
    std::string _lastTheme;
};

}  // namespace Velmo::Theme
