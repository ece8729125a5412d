// Shows one theme colour on its object's graphic while a control can be used and another while
// it cannot, so a control that stops working (the hint button once hints are out of reach)
// changes look clearly, not only by the front end's faint tint.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "features/themes/ComponentColorThemedBehaviour.h"

#include <optional>

namespace Velmo::Theme {

class SelectableColorThemedBehaviour final : public ComponentColorThemedBehaviour<Engine::Graphic> {
public:
    int _disabledColorIndex = 0;
    Engine::Selectable* _selectable = nullptr;

    void ChangeTheme(const ThemeDefinition& theme) override;
    Engine::Color GetColor() override { return component->color; }
    void SetColor(Engine::Color color) override { component->color = color; }

protected:
    void LateUpdate() override;

private:
    // The control's own flag: a view fading in or out does not count as the control being off.
    bool Usable() const { return _selectable == nullptr || _selectable->Interactable(); }
    void Apply();

    std::optional<ThemeDefinition> _theme;
    bool _shownUsable = true;
};

}  // namespace Velmo::Theme
