// The theme bindings of the game scene: the shipped themes, the player's choice, the theme stream
// and, when the settings screen offers them, the theme button and its value label.
#pragma once

#include "core/di/IInstaller.h"
#include "features/themes/api/ThemeCollection.h"

namespace Velmo::Engine {
class Button;
class Label;
}  // namespace Velmo::Engine

namespace Velmo::Theme {

class ThemeInstaller final : public Common::DI::IInstaller {
public:
    // Must outlive the container.
    ThemeCollection* collections = nullptr;
    Engine::Button* themeButton = nullptr;
    Engine::Label* themeValue = nullptr;
    // One theme drawn at start for good (UniqueThemeStream) instead of the scenery cycle; the game
    // leaves it off.
    bool useSimpleTheme = false;

    // Throws std::invalid_argument without themes.
    void InstallBindings(Common::DI::Container& container) override;
};

}  // namespace Velmo::Theme
