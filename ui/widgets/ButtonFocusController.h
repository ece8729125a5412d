// Keyboard focus over the buttons a tap could reach now: Tab (Shift+Tab back) moves it in
// reading order, top row first; Return or Space presses the focused button as a tap would, so its
// clicks reach the same click stream. A ring in the given colour is drawn around it, on a canvas
// above every other of the scene. Buttons count as reachable while live, interactable and hit by
// a ray cast at their centre (so hidden views and covered screens drop out on their own).
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Velmo::Engine {
class RectTransform;
class Scene;
}  // namespace Velmo::Engine

namespace Velmo::ViewManager {

class ButtonFocusController final : public Engine::Component {
public:
    // Adds the controller, its canvas and its ring to `scene`.
    static ButtonFocusController& AddTo(Engine::Scene& scene, Engine::Color ring);
    // The one AddTo put in `scene`; null when there is none.
    static ButtonFocusController* Of(const Engine::Scene& scene);

    Engine::Button* Focused() const { return _focused.Get(); }
    // The buttons on screen where a tap would reach them, usable or not, in Tab order.
    std::vector<Engine::Button*> OnScreen() const;
    // Those of them that are usable now.
    std::vector<Engine::Button*> Reachable() const;
    // Tab: the next reachable button after the focused one (the first when none is focused on
    // screen); `backwards` for Shift+Tab. None when no button is reachable.
    void MoveFocus(bool backwards);
    // Tab from `button` (a text field's, which took the keyboard by a tap): the next one after it.
    void MoveFocusFrom(Engine::Button& button, bool backwards);
    // Presses the focused button; false when none is focused or reachable.
    bool PressFocused();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void Setup(Engine::RectTransform& canvas, Engine::RectTransform& ring);
    void PlaceRing();

    Engine::Ref<Engine::Button> _focused;
    Engine::RectTransform* _canvas = nullptr;
    Engine::RectTransform* _ring = nullptr;
};

}  // namespace Velmo::ViewManager
