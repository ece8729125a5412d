// A themed component that shows one colour of the theme (by index) on a target, keeping the
// alpha it chose (AlphaMethod) and either setting it at once or blending to it over
// `transitionDuration` seconds. The first theme a component gets is set at once: there is no
// earlier look to blend from.
#pragma once

#include "features/themes/api/ThemedBehaviour.h"

namespace Velmo::Theme {

class ColorThemedBehaviour : public ThemedBehaviour {
public:
    enum class AlphaMethod : int { UseAwake = 0, DontTouch = 1, UseTheme = 2 };
    enum class Transition : int { Immediate = 0, Lerp = 1 };

    int _colorIndex = 0;
    AlphaMethod _alphaMethod = AlphaMethod::UseAwake;
    Transition transition = Transition::Immediate;
    // Seconds.
    float transitionDuration = 0.6F;

    void ChangeTheme(const ThemeDefinition& theme) override;

    virtual Engine::Color GetColor() = 0;
    virtual void SetColor(Engine::Color color) = 0;
    // What holds the colour; blends are registered against it. Null until it is known.
    virtual const void* GetTarget() = 0;

protected:
    void WakeUp() override;
    void OnDestroy() override;
    // The colour this component should show for `theme`, with its alpha rule applied.
    Engine::Color TargetColor(const ThemeDefinition& theme, int colorIndex);
    void Show(Engine::Color target);

    float _originalAlpha = 1;

private:
    bool _themed = false;
};

}  // namespace Velmo::Theme
