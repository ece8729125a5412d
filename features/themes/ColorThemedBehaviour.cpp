/*
 * Turns a theme and a colour index into one colour and puts it on a target that subclasses supply
 * through GetColor, SetColor and GetTarget. WakeUp records the target's alpha, ChangeTheme gets
 * the colour from TargetColor and hands it to Show, and Show sets it or starts a tween registered
 * to this component, which is the key for killing it later.
 */
#include "features/themes/ColorThemedBehaviour.h"

#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweens.h"

#include <stdexcept>
#include <string>

namespace Velmo::Theme {

using Engine::Color;

void ColorThemedBehaviour::WakeUp() {
    // Has to be read before a theme colour is set, or UseAwake would keep an already themed alpha.
    // Without a target the default of 1 stays.
    if (GetTarget() != nullptr) _originalAlpha = GetColor().a;
}

void ColorThemedBehaviour::OnDestroy() {
    ThemedBehaviour::OnDestroy();
    if (Engine::TweenRunner::HasCurrent()) Engine::TweenRunner::Current().Kill(this);
}

Color ColorThemedBehaviour::TargetColor(const ThemeDefinition& theme, int colorIndex) {
    // An index outside the list, such as 5 in a theme of 5 colours, gives white, still with the
    // alpha rule below.
    const Color themed = colorIndex >= 0 && colorIndex < static_cast<int>(theme.colors.size())
                             ? theme.colors[static_cast<std::size_t>(colorIndex)]
                             : Color::White();
    switch (_alphaMethod) {
        case AlphaMethod::UseAwake:
            return themed.WithAlpha(_originalAlpha);
        case AlphaMethod::DontTouch:
            return themed.WithAlpha(GetColor().a);
        case AlphaMethod::UseTheme:
            return themed;
    }
    throw std::out_of_range("ColorThemedBehaviour: alpha method " +
                            std::to_string(static_cast<int>(_alphaMethod)));
}

void ColorThemedBehaviour::ChangeTheme(const ThemeDefinition& theme) {
    if (GetTarget() == nullptr) return;
    Show(TargetColor(theme, _colorIndex));
}

void ColorThemedBehaviour::Show(Color target) {
    const bool first = !_themed;
    _themed = true;
    switch (transition) {
        case Transition::Immediate:
            SetColor(target);
            return;
        case Transition::Lerp: {
            // Killed before either outcome, so an older blend cannot go on writing over the new
            // colour.
            if (Engine::TweenRunner::HasCurrent()) Engine::TweenRunner::Current().Kill(this);
            if (first || transitionDuration <= 0) {
                SetColor(target);
                return;
            }
            // Both callbacks run later, from the tween, and test this reference before they touch
            // the component.
            const Engine::Ref<ThemedBehaviour> self(this);
            auto tween = Engine::Tweens::To<Color>([this, self] { return self ? GetColor() : Color{}; },
                                                   [this, self](const Color& color) {
                                                       if (self) SetColor(color);
                                                   },
                                                   target, transitionDuration);
            tween->SetTarget(this);
            return;
        }
    }
    throw std::out_of_range("ColorThemedBehaviour: transition " +
                            std::to_string(static_cast<int>(transition)));
}

}  // namespace Velmo::Theme
